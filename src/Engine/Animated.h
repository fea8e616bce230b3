#pragma once
// Named-animation playback, shared by sheet sprites and timeline clips: which
// animation runs, where it is, and the frame-time step that moves it on. The
// sprite that uses it draws the entry when `dirty` says it changed.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Anim.h"

class Animated {
 public:
  // Appends an animation. Two may share a name; play() takes the first.
  void addAnimation(std::string name, std::vector<int> frames, double frameRate = 0, bool looped = true);

  // Makes the named animation current from its first entry (a random one with
  // `randomIndex`). Asking again for the current animation while it loops or is
  // still running changes nothing unless `force`d. A name that no animation has
  // restarts the current one. Nothing is drawn until the next step.
  void play(std::string_view animName, bool force = false, bool randomIndex = false);

  std::deque<Anim> animations;  // a deque, so currentAnimation stays valid as more are added
  const Anim* currentAnimation = nullptr;
  // Set when the last entry has passed; a looping animation keeps it set.
  bool animationFinished = false;
  int currentFrame = 0;  // position in the current animation's frames
  int currentIndex = 0;  // the sheet or clip frame at that position
  double frameTimer = 0;
  bool dirty = false;  // the entry changed and is not drawn yet

 protected:
  Animated() = default;
  ~Animated() = default;
  Animated(const Animated&) = delete;
  Animated& operator=(const Animated&) = delete;

  // Back to the start of the current animation, not finished.
  void rewindAnimation();
  // Moves on by `ftime` seconds; several entries may pass, the last one counts.
  void stepAnimation(double ftime);
};
