/*
 * Lays a text field over a picture as a child of the picture's sprite. loadGraphic has to come
 * first: until then there is no field, and textSettings and setText do nothing.
 */
#include "GUI/SpriteText.h"

void SpriteText::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth,
                             int frameHeight) {
  SpriteBitmap::loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  // A second load replaces the field, so its text and format have to be set again.
  textField = MovieClipUtils::createTextField();
  if (sprite) sprite->addChild(*textField);
}

void SpriteText::textSettings(std::string_view text, std::uint32_t fontColor, double size, double textOffsetX,
                              double textOffsetY) {
  if (!textField) return;
  textField->setDefaultFormat({.color = fontColor, .size = size});
  textField->setText(text);
  textField->setPosition(static_cast<float>(textOffsetX), static_cast<float>(textOffsetY));
}

void SpriteText::setText(std::string_view text) {
  if (textField) textField->setText(text);
}

void SpriteText::setVisible(bool value) {
  SpriteBitmap::setVisible(value);
  if (textField) textField->setVisible(value);
}

void SpriteText::destroy() {
  textField.reset();  // leaves the container as it dies
  SpriteBitmap::destroy();
}
