/*
 * Builds a hint box from three sprites, shadow, box and text, that are moved, shown and destroyed
 * together. The Tooltip base is told the position and the visible state, and the overrides here
 * pass both on to the pieces. Whether the box shows depends on the text at the moment of the call,
 * so the text has to be set first.
 */
#include "GUI/TooltipSprite.h"

namespace {

// The black font's cell, and its row pitch (a 10-pixel cell plus 1 between rows).
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 10;
constexpr int kRowPitch = kCellHeight + 1;
constexpr int kShadowOffset = 2;
constexpr std::uint32_t kShadowColor = 0xFF000000;
constexpr std::uint32_t kBoxColor = 0xFFFFDB6A;

}  // namespace

// Each row takes 11 pixels, but the last needs no gap after it, hence the - 1. For 20 cells and 2
// rows the box is 9 * 20 + 8 = 188 by 11 * 2 - 1 + 8 = 29.
TooltipSprite::TooltipSprite(platform::Container* mainMC, platform::Container* layer, int cellNumber, int rowNumber)
    : Tooltip(mainMC),
      backgroundWidth(kCellWidth * cellNumber + 2 * borderSize),
      backgroundHeight(kRowPitch * rowNumber - 1 + 2 * borderSize),
      backgroundShadow(mainMC),
      background(mainMC),
      text(mainMC),
      mcToAdd(layer) {
  backgroundShadow.init();
  backgroundShadow.createBitmap(backgroundWidth, backgroundHeight, kShadowColor);
  background.init();
  background.createBitmap(backgroundWidth, backgroundHeight, kBoxColor);
  text.init();
  text.loadGraphicText(ResourcePool::ImgFontPressStart2PBlack, cellNumber, SpriteSheetText::ALIGN_LEFT, 0, 0,
                       kCellWidth, kCellHeight, rowNumber);
  text.setText("");
  for (SpriteBitmap* piece : {&backgroundShadow, &background, static_cast<SpriteBitmap*>(&text)}) {
    // The box lies near the pointer; if it took the mouse, it could cut the host sprite off from
    // its over and out events.
    piece->sprite->setMouseEnabled(false);
    piece->sprite->setMouseChildren(false);
    if (mcToAdd) mcToAdd->addChild(*piece->sprite);
  }
}

void TooltipSprite::setVisible(bool value) {
  Tooltip::setVisible(value && !text.currentText.value_or("").empty());
  // Read back from the base, so a request to show an empty hint hides the pieces too.
  const bool shown = visible();
  text.setVisible(shown);
  background.setVisible(shown);
  backgroundShadow.setVisible(shown);
}

double TooltipSprite::coveredWidth() const { return backgroundWidth + kShadowOffset; }

double TooltipSprite::coveredHeight() const { return backgroundHeight + kShadowOffset; }

void TooltipSprite::setX(double value) {
  Tooltip::setX(value);
  background.setX(value);
  backgroundShadow.setX(value + kShadowOffset);
  text.setX(value + borderSize);
}

void TooltipSprite::setY(double value) {
  Tooltip::setY(value);
  background.setY(value);
  backgroundShadow.setY(value + kShadowOffset);
  text.setY(value + borderSize);
}

void TooltipSprite::update() {
  text.update();
  backgroundShadow.update();
  background.update();
}

void TooltipSprite::destroy() {
  Tooltip::destroy();
  background.destroy();
  backgroundShadow.destroy();
  text.destroy();
  mcToAdd = nullptr;
}
