#pragma once
// Tests of screens run the real game off screen (see OffscreenGame.h) and reach
// its fakes and its current screen from here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Defines.h"
#include "LevelDatas/PersistentData.h"
#include "OffscreenGame.h"
#include "Vornholm.h"

class ScreenFixture : public ::testing::Test {
 protected:
  void start(int mode) { game.start(mode); }

  // Starts the game and puts a new screen in place of the first one.
  template <class Screen, class... Args>
  Screen& startOn(int mode, Args&&... args) {
    start(mode);
    return show<Screen>(std::forward<Args>(args)...);
  }
  template <class Screen, class... Args>
  Screen& show(Args&&... args) {
    auto made = std::make_unique<Screen>(game.layer(), std::forward<Args>(args)...);
    Screen& screen = *made;
    game.show(std::move(made));
    return screen;
  }
  template <class Screen>
  Screen* currentAs() {
    return dynamic_cast<Screen*>(game.current());
  }

  void step() { game.step(); }
  void run(double seconds) { game.run(seconds); }
  void clickAt(double x, double y) { game.clickAt(x, y); }
  void clickOn(const SpriteBitmap& sprite) { game.clickOn(sprite); }

  OffscreenGame game;
  platform::CapturingLog& log = game.log;
  platform::MemoryStorage& storage = game.storage;
  platform::RecordingLinks& links = game.links;
};

// The three distribution modes, for tests that run in each.
inline const int kModes[] = {Defines::WEB_DISTRIBUTION_MODE, Defines::OSTRAVELLE_DISTRIBUTION_MODE,
                             Defines::ANDROID_DISTRIBUTION_MODE};

inline std::string modeName(int mode) {
  switch (mode) {
    case Defines::WEB_DISTRIBUTION_MODE:
      return "Web";
    case Defines::OSTRAVELLE_DISTRIBUTION_MODE:
      return "Portal";
    default:
      return "Android";
  }
}

// Names a test case by its distribution mode.
struct ModeName {
  std::string operator()(const ::testing::TestParamInfo<int>& p) const { return modeName(p.param); }
};
