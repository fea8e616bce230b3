#pragma once
// What a sprite needs of the hint box it carries: a sprite whose visibility is
// its shown-or-hidden state, and a switch that keeps it hidden for good. The box
// itself is a widget (GUI/TooltipSprite.h).
#include "Engine/SpriteBitmap.h"

class Tooltip : public SpriteBitmap {
 public:
  using SpriteBitmap::SpriteBitmap;

  // Shows the hint unless it is disabled.
  void setVisible(bool value) override { SpriteBitmap::setVisible(value && !disabled); }
  // What the hint covers from its position, which its host keeps on the stage.
  virtual double coveredWidth() const = 0;
  virtual double coveredHeight() const = 0;

  bool disabled = false;  // never shows while true
};
