/*
 * Drives one frame from polled input to the drawn stage, borrowing the window, stage and tweens,
 * which must outlive the loop.
 */
#include "Platform/FrameLoop.h"

#include "Platform/Clip.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Platform/Window.h"

namespace platform {

FrameLoop::FrameLoop(Window& window, Stage& stage, Tweens& tweens) : window_(window), stage_(stage), tweens_(tweens) {}

bool FrameLoop::step(const FrameHooks& hooks) {
  const WindowEvents events = window_.pollEvents(stage_);
  // A closed window ends the step before any hook runs.
  if (events.closed) return false;
  if (events.focusLost && hooks.focusLost) hooks.focusLost();
  if (events.focusGained && hooks.focusGained) hooks.focusGained();
  stage_.applyInput();
  if (Loader* loader = services().loader) loader->poll();
  if (hooks.frame) hooks.frame();
  Clip::advancePlaying();
  const double now = services().clock->milliseconds();
  // The first frame has no earlier time, so tweens advance by 0; later a 16 ms gap gives 0.016 s.
  const double elapsed = lastMs_ < 0 ? 0 : now - lastMs_;
  lastMs_ = now;
  tweens_.advance(static_cast<float>(elapsed / 1000.0));
  stage_.updateHover();
  if (drawing_) window_.present(stage_);
  return true;
}

}  // namespace platform
