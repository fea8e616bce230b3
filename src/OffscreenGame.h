#pragma once
// The real game without a window, sound or disk, as the loading screen's PLAY
// starts it: a manual clock stepped 60 times a second, seeded randomness,
// storage and links in memory, and a scripted loader that hands over a
// recording portal client. Input goes through the stage, so a click reaches
// whatever lies on top, as a player's would. Tests and the screenshot tool drive
// it; it puts the machine's services back when it goes.
#include <cstdint>
#include <memory>

#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "Platform/Headless.h"
#include "Platform/Stage.h"

class Vornholm;

class OffscreenGame {
 public:
  static constexpr double FRAME = 1.0 / 60;

  explicit OffscreenGame(std::uint64_t seed = 11);
  ~OffscreenGame();
  OffscreenGame(const OffscreenGame&) = delete;
  OffscreenGame& operator=(const OffscreenGame&) = delete;

  // Starts the game in a distribution mode, on the first screen it picks; the
  // progress is whatever the storage holds.
  void start(int mode);
  // Puts a screen in place of the current one.
  void show(std::unique_ptr<GameState> screen);

  // One frame, in the order of the program's frame loop.
  void step();
  void run(double seconds);
  // Presses and releases at a point of the stage, over two frames.
  void clickAt(double x, double y);
  // Clicks the middle of what a sprite shows.
  void clickOn(const SpriteBitmap& sprite);
  void pointAt(double x, double y);
  void press();
  void release();

  platform::Container* layer();
  GameState* current() const;

  platform::CapturingLog log;
  platform::SeededRandom random;
  platform::ManualClock clock;
  platform::MemoryStorage storage;
  platform::RecordingLinks links;
  platform::ScriptedLoader loader;
  platform::Stage stage;
  std::unique_ptr<Vornholm> main;

 private:
  platform::Services saved_;
};
