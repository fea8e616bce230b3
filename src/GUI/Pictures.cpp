/*
 * Builds ready-placed screen pieces: each maker constructs the object, calls init(), places it,
 * adds its sprite to the layer and returns sole ownership to the caller. With a null layer,
 * makePicture() and makeTextBox() leave the sprite unattached; makeButton() needs a layer.
 */
#include "GUI/Pictures.h"

#include <utility>

std::unique_ptr<SpriteBitmap> makePicture(platform::Container* layer, const PictureAsset& asset, double x, double y,
                                          int frameWidth, int frameHeight) {
  auto picture = std::make_unique<SpriteBitmap>(layer);
  picture->init();
  picture->loadGraphic(asset, 0, 0, frameWidth, frameHeight);
  picture->setX(x);
  picture->setY(y);
  if (layer) layer->addChild(*picture->sprite);
  return picture;
}

std::unique_ptr<SpriteSheetText> makeTextBox(platform::Container* layer, const PictureAsset& font, int cells,
                                             double scale, double x, double y, int rows) {
  auto box = std::make_unique<SpriteSheetText>(layer);
  box->init();
  // The cell size comes from the font asset, since the default of 0 would make the whole sheet one
  // cell.
  box->loadGraphicText(font, cells, SpriteSheetText::ALIGN_LEFT, 0, 0, font.frameWidth, font.frameHeight, rows, 1);
  box->setScaleX(scale);
  box->setScaleY(scale);
  box->setX(x);
  box->setY(y);
  if (layer) layer->addChild(*box->sprite);
  return box;
}

std::unique_ptr<SpriteHighlightButton> makeButton(platform::Container* mainMC, platform::Container* layer,
                                                  const PictureAsset& asset, int frameWidth, int frameHeight, double x,
                                                  double y, std::function<void()> action) {
  // The button loads its strip in its own constructor, so no load call follows. mainMC goes to the
  // button, while its sprite hangs on `layer`.
  auto button = std::make_unique<SpriteHighlightButton>(mainMC, std::move(action), asset, frameWidth, frameHeight);
  button->init();
  button->setX(x);
  button->setY(y);
  layer->addChild(*button->sprite);
  return button;
}
