#pragma once
// A castle's bar with its reading over it ("1500/2000"): the health bars of
// both castles and the player's mana bar. The reading shows the value clamped
// to 0 ... maximum and cut to a whole number; the bar shows what it is given.
#include "Engine/SpriteSheetText.h"
#include "GUI/HealthBar.h"

class CastleMeter {
 public:
  struct Look {
    const PictureAsset& full;
    const PictureAsset& empty;
    const PictureAsset& font;
    int glyphWidth, glyphHeight;
  };

  // The bar on `barLayer` and its reading, empty, on `textLayer`.
  CastleMeter(platform::Container* mainMC, unsigned owner, const Look& look, platform::Container* barLayer,
              platform::Container* textLayer);
  CastleMeter(const CastleMeter&) = delete;
  CastleMeter& operator=(const CastleMeter&) = delete;

  // The bar's corner and the reading's.
  void place(double barX, double barY, double textX, double textY);
  void setMax(double value) { bar.setMaxBarValue(value); }
  void setBarValue(double value) { bar.setBarValue(value); }
  // The reading, clamped and cut.
  void showReading(double value, double maximum);
  // The bar and the reading, both clamped.
  void show(double value, double maximum);
  void update();
  void destroy();

  // The reading's number: clamped to 0 ... maximum, cut towards zero.
  static double clamped(double value, double maximum);

  HealthBar bar;
  SpriteSheetText text;
};
