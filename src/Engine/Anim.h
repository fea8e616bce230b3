#pragma once
// One named animation: the frames it shows in order, how long each one stays,
// and whether it starts over at the end.
#include <string>
#include <utility>
#include <vector>

struct Anim {
  // `frameRate` entries a second; 0 or less gives an animation that never steps.
  Anim(std::string name, std::vector<int> frames, double frameRate = 0, bool looped = true)
      : name(std::move(name)), frames(std::move(frames)), looped(looped), delay(frameRate > 0 ? 1 / frameRate : 0) {}

  std::string name;
  std::vector<int> frames;  // sheet frames, or clip frames for a clip
  bool looped;
  double delay;  // seconds per entry
};
