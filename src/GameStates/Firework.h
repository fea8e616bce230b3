#pragma once
// One burst of the win popup's fireworks: it blooms and falls in 11/16 s, then
// hides until it is started again.
#include "Engine/SpriteBitmap.h"

class Firework : public SpriteBitmap {
 public:
  enum class BurstState : unsigned { Idle = 0, Bursting = 1 };

  explicit Firework(platform::Container* mainMC);

  // Idle and hidden.
  void init() override;
  // One burst from its first frame, with its pop.
  void startAnimation();
  void update() override;

  bool finished = true;  // no burst under way
  BurstState state = BurstState::Idle;
};
