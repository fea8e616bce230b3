#pragma once
// The real game, off screen, from a seed: the loading screen, the main object and
// whatever screens follow, driven frame by frame on a clock that moves only when
// told, with mouse events at stage coordinates and screenshots on request.
// Storage, links, loads and sound are stand-ins the test can inspect. The
// benchmarks drive the same game, off screen or in a real window. A harness
// that cannot start (no window, no PLAY button) throws std::runtime_error.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Defines.h"
#include "Launcher.h"
#include "Platform/FrameLoop.h"
#include "Platform/Headless.h"
#include "Platform/Window.h"

class Game;
class GameState;

class GameHarness {
 public:
  static constexpr double kFrameMs = 1000.0 / 60;

  explicit GameHarness(std::uint64_t seed = 1, int mode = Defines::BUILD_DISTRIBUTION_MODE,
                       platform::Window::Mode windowMode = platform::Window::Mode::Offscreen);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Frames of 1/60 s each.
  void step(int frames = 1);
  // Frames of 1/60 s each, run but not drawn.
  void update(int frames = 1);
  // Frames until the condition holds; false if it never did within `limit`.
  template <class Condition>
  bool stepUntil(Condition condition, int limit = 60 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      step();
    }
    return condition();
  }
  // Loads, then clicks PLAY: the game's first screen is current afterwards.
  void startGame();

  void moveTo(double x, double y);
  void press(double x, double y);
  void release();
  // A press and a release a frame later, then a frame for the click to arrive.
  void click(double x, double y);
  void focusLost();
  void focusGained();

  platform::PixelBuffer screenshot();
  // Saves a screenshot when VORNHOLM_SCREENSHOTS names a folder; does nothing otherwise.
  void saveScreenshot(const std::string& name);

  Launcher& launcher() { return *launcher_; }
  platform::Window& window() { return *window_; }
  Game* game();
  GameState* screen();

  // Runs in every frame right after the game's own work, before playing clips
  // and tweens move on: a test reads there what the game has just started.
  std::function<void()> afterGameFrame;

  // Every how many frames step() draws the stage: 1 draws each, as on screen;
  // 0 draws none, leaving drawing to the screenshots, which makes long runs of
  // the game's logic much quicker.
  int drawEvery = 1;

  platform::ManualClock clock;
  platform::SeededRandom random;
  platform::MemoryStorage storage;
  platform::RecordingLinks links;
  platform::ScriptedLoader loader;
  platform::CapturingLog log;

 private:
  platform::FrameHooks hooks();

  platform::Services saved_;
  std::unique_ptr<platform::Mixer> mixer_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<LoadingWork> work_;
  std::unique_ptr<Launcher> launcher_;
  std::unique_ptr<platform::FrameLoop> loop_;
  long frames_ = 0;
};
