/*
 * Keeps a hover button and its bitmap-text caption moving as one. The caption is a second sprite
 * on the same layer, not a child of the button's, so position, alpha, visibility and update are
 * applied to the button and then repeated for the caption; destroy runs the other way round. A
 * change made straight on the button's sprite does not reach the caption.
 */
#include "GUI/SpriteHighlightTextButton.h"

SpriteHighlightTextButton::SpriteHighlightTextButton(platform::Container* mainMC, std::function<void()> callbackClicked,
                                                     const PictureAsset& image, int frameWidth, int frameHeight,
                                                     platform::Container* layer, const PictureAsset& imageText,
                                                     int cellNumber, double offsetX, double offsetY, int frameWidthText,
                                                     int frameHeightText)
    : SpriteHighlightButton(mainMC, std::move(callbackClicked), image, frameWidth, frameHeight),
      textSprite(mainMC),
      mcToAdd(layer) {
  textSprite.init();
  textSprite.loadGraphicText(imageText, cellNumber, SpriteSheetText::ALIGN_CENTER, offsetX, offsetY, frameWidthText,
                             frameHeightText, 1);
  // With a null layer neither sprite is added anywhere, and that is left to the owner.
  if (mcToAdd) {
    mcToAdd->addChild(*sprite);
    mcToAdd->addChild(*textSprite.sprite);
  }
}

void SpriteHighlightTextButton::setX(double value) {
  SpriteHighlightButton::setX(value);
  // Adds half the difference of the widths: a caption 154 wide on a button 182 wide lands at value
  // + 14.
  textSprite.setX(value + width() / 2 - textSprite.width() / 2);
}

void SpriteHighlightTextButton::setY(double value) {
  SpriteHighlightButton::setY(value);
  textSprite.setY(value + height() / 2 - textSprite.height() / 2);
}

void SpriteHighlightTextButton::setAlpha(double value) {
  SpriteHighlightButton::setAlpha(value);
  textSprite.setAlpha(value);
}

void SpriteHighlightTextButton::setVisible(bool value) {
  SpriteHighlightButton::setVisible(value);
  textSprite.setVisible(value);
}

void SpriteHighlightTextButton::setTextScale(double scaleX, double scaleY) {
  textSprite.setScaleX(scaleX);
  textSprite.setScaleY(scaleY);
}

void SpriteHighlightTextButton::update() {
  SpriteHighlightButton::update();
  textSprite.update();
}

void SpriteHighlightTextButton::destroy() {
  textSprite.destroy();
  SpriteHighlightButton::destroy();
}
