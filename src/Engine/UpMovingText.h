#pragma once
// The battle's floating number (red damage, green gains): its user takes it from
// a text pool, init()s it, sets its rise (velocityY -50, dragY 30), place and
// text. It lives one second, then frees itself and hides until reused.
#include "Engine/SpriteSheetText.h"

class UpMovingText : public SpriteSheetText {
 public:
  using SpriteSheetText::SpriteSheetText;

  void init() override;
  void update() override;

  double lifeTimer = 0;
  double lifeLength = 1;  // seconds
};
