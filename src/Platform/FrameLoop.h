#pragma once
// One frame of the program, in order: the window's input reaches the stage, the
// outcomes of loads arrive, the game's frame runs, playing clips advance a frame,
// the tweens step on the same clock, hover follows whatever moved, and the stage is drawn.
#include <functional>

namespace platform {

class Stage;
class Tweens;
class Window;

struct FrameHooks {
  std::function<void()> frame;
  std::function<void()> focusLost;
  std::function<void()> focusGained;
};

class FrameLoop {
 public:
  static constexpr int kFramesPerSecond = 60;

  FrameLoop(Window& window, Stage& stage, Tweens& tweens);

  // One frame; false once the window has been closed.
  bool step(const FrameHooks& hooks);
  // Steps 60 times a second until the window closes, sleeping in between
  // (the browser schedules its frames itself).
  void run(const FrameHooks& hooks);
  // Whether each frame ends by drawing the stage; on by default. A run that
  // only needs the game's logic, with a picture now and then, turns it off.
  void setDrawing(bool drawing) { drawing_ = drawing; }

 private:
  Window& window_;
  Stage& stage_;
  Tweens& tweens_;
  double lastMs_ = -1;
  bool drawing_ = true;
};

}  // namespace platform
