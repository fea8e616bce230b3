/*
 * Shows one value as a bar and as text. show() gives both the same clamped whole number, while
 * setBarValue() passes its value on untouched and leaves the reading as it was.
 */
#include "Castles/CastleMeter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Room for two five-digit numbers and the slash.
constexpr int kReadingCells = 11;

// The cast drops the decimals that to_string would print for a double.
std::string whole(double value) { return std::to_string(static_cast<long long>(std::trunc(value))); }
}  // namespace

CastleMeter::CastleMeter(platform::Container* mainMC, unsigned owner, const Look& look, platform::Container* barLayer,
                         platform::Container* textLayer)
    : bar(mainMC, owner, look.full, look.empty, 0, barLayer), text(mainMC) {
  text.init();
  text.loadGraphicText(look.font, kReadingCells, SpriteSheetText::ALIGN_CENTER, 0, 0, look.glyphWidth,
                       look.glyphHeight);
  if (textLayer) textLayer->addChild(*text.sprite);
}

void CastleMeter::place(double barX, double barY, double textX, double textY) {
  bar.setX(barX);
  bar.setY(barY);
  text.setX(textX);
  text.setY(textY);
}

// The maximum must not be negative, or std::clamp has no valid range. With 2000, 1499.7 gives
// 1499, -3 gives 0 and 2500 gives 2000.
double CastleMeter::clamped(double value, double maximum) { return std::trunc(std::clamp(value, 0.0, maximum)); }

void CastleMeter::showReading(double value, double maximum) {
  text.setText(whole(clamped(value, maximum)) + "/" + whole(maximum), SpriteSheetText::ALIGN_CENTER);
}

void CastleMeter::show(double value, double maximum) {
  setMax(maximum);
  setBarValue(clamped(value, maximum));
  showReading(value, maximum);
}

void CastleMeter::update() {
  bar.update();
  text.update();
}

void CastleMeter::destroy() {
  bar.destroy();
  text.destroy();
}
