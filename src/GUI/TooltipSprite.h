#pragma once
// The hint box that follows the pointer over its host sprite: left-aligned
// black lettering on a light yellow box with a black shadow 2 pixels lower and
// further right. Its pieces lie on `mcToAdd`; its own container holds nothing
// and is on no layer, and its visibility is the shown-or-hidden state. The
// caller sets the hint through `text` and hands the box to its host with
// SpriteBitmap::setTooltip().
#include "Engine/SpriteSheetText.h"
#include "Engine/Tooltip.h"

class TooltipSprite : public Tooltip {
 public:
  static constexpr int borderSize = 4;

  TooltipSprite(platform::Container* mainMC, platform::Container* mcToAdd, int cellNumber, int rowNumber = 1);

  // A hint without text never shows: an empty box says nothing.
  void setVisible(bool value) override;
  // The box with its shadow.
  double coveredWidth() const override;
  double coveredHeight() const override;
  // The box at x, the shadow 2 pixels further, the text inside the border.
  void setX(double value) override;
  void setY(double value) override;
  void update() override;
  void destroy() override;

  int backgroundWidth;
  int backgroundHeight;
  SpriteBitmap backgroundShadow;
  SpriteBitmap background;
  SpriteSheetText text;
  platform::Container* mcToAdd;
};
