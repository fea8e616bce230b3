#pragma once
// The hint of the two story scenes, right-aligned in the bottom right corner,
// and the rule behind it: while the mouse button is held, every tween and
// delayed call runs 16 times faster. What runs on the frame time (a waving
// flag, typed text) keeps its pace.
#include <cstdint>
#include <string_view>

#include "Engine/SpriteSheetText.h"

class SpeedUpHint : public SpriteSheetText {
 public:
  static constexpr float FAST_TIME_SCALE = 16;

  // Places the box so that `firstText` ends 14 pixels from the stage's right
  // edge and 8 above its bottom, and shows it in `tint` (0xRRGGBB).
  SpeedUpHint(platform::Container* mainMC, std::string_view firstText, std::uint32_t tint);

  // Shows another text, right-aligned, in another tint.
  void show(std::string_view text, std::uint32_t tint);

  // The time scale follows the button: called at the end of every update.
  static void followMouse();
  // Back to normal speed, with every tween and delayed call ended without
  // completing, so nothing of a scene acts on the next screen.
  static void endScene();
};
