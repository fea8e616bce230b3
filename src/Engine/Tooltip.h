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

  bool disabled = false;  // never shows while true
};
