#pragma once
// A player with no plan: from a seed it taps, holds and drags at random, lets go
// outside the window, loses and regains focus, idles, and now and then stalls the
// clock for up to five seconds, one frame at a time. It aims mostly at whatever
// on the stage would take a press, which it finds by reading the display tree;
// it never writes the game's state.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "Platform/Geometry.h"

class GameHarness;

namespace platform {
class DisplayObject;
}

class Monkey {
 public:
  // The longest jump of the clock between two frames, in milliseconds.
  static constexpr double kLongestStallMs = 5000;

  Monkey(GameHarness& harness, std::uint64_t seed);

  // One frame: this frame's share of the current gesture (a new one is chosen
  // when the last has ended), perhaps a stall, then the frame itself.
  void frame();
  // Ends the gesture under way: the button goes up and the window has focus.
  void letGo();

  // A point where a press would reach an object that listens for presses or
  // clicks, or none when nothing on the stage does.
  std::optional<platform::Point> pressablePoint();
  // One of `count` choices, at random.
  int pick(int count) { return between(0, count - 1); }

  // What the monkey has done so far, for the report of a failure.
  struct Counts {
    long frames = 0, presses = 0, releasesOutside = 0, focusLosses = 0, stalls = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  using Input = std::function<void()>;

  double uniform(double low, double high);
  int between(int low, int high);
  bool chance(double p);
  platform::Point anywhere(double margin = 0);
  platform::Point target();

  // Each adds the inputs of one gesture, one entry per frame.
  void planTap();
  void planHold();
  void planDrag();
  void planFocusLoss();
  void planIdle();
  void plan();

  void press(platform::Point at);
  void release(platform::Point at);

  GameHarness& h_;
  std::mt19937_64 engine_;
  std::deque<Input> inputs_;
  bool down_ = false, focused_ = true;
  Counts counts_;
};
