#pragma once
// The meter of the debug builds: frames a second and the memory the program
// holds, in small white letters at alpha 0.7 on the debug layer. It counts the
// frames of each second and writes both figures afresh when the second is up.
#include "Engine/SpriteSheetText.h"

class StatsMeter {
 public:
  explicit StatsMeter(platform::Container& layer);
  StatsMeter(const StatsMeter&) = delete;
  StatsMeter& operator=(const StatsMeter&) = delete;
  ~StatsMeter();

  // Once a frame, after the frame timer has moved.
  void update();

  SpriteSheetText text;

 private:
  void show(const char* framesPerSecond);

  double elapsed_ = 0;  // seconds of the second being counted
  int frames_ = 0;
};
