#pragma once
// Tests of screens run the real game off screen (Support/GameHarness.h), started
// through the loading screen's PLAY, and reach its stand-ins and its screens here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Defines.h"
#include "Engine/SpriteBitmap.h"
#include "Game.h"
#include "LevelDatas/LevelData.h"
#include "LevelDatas/PersistentData.h"
#include "Support/GameHarness.h"
#include "Vornholm.h"

class ScreenFixture : public ::testing::Test {
 protected:
  // Starts the game in a distribution mode (the portal's client connects), with
  // the progress that `progress` puts in memory; nothing is stored.
  void start(int mode, const std::function<void()>& progress = {}) {
    Defines::distributionMode = mode;
    using Outcome = platform::ScriptedLoader::Outcome;
    h.loader.outcomes = {Outcome::IoError, Outcome::Complete};  // the sponsor's banner, then the client
    if (progress) progress();
    h.startGame();
  }

  // Starts the game and puts a new screen in place of the first one.
  template <class Screen, class... Args>
  Screen& startOn(int mode, Args&&... args) {
    start(mode);
    return show<Screen>(std::forward<Args>(args)...);
  }
  template <class Screen, class... Args>
  Screen& show(Args&&... args) {
    auto made = std::make_unique<Screen>(layer(), std::forward<Args>(args)...);
    Screen& screen = *made;
    Defines::setState(std::move(made));
    return screen;
  }
  template <class Screen>
  Screen* currentAs() {
    return dynamic_cast<Screen*>(h.screen());
  }
  platform::Container* layer() { return h.game()->mainMC; }
  Game* game() { return h.game(); }
  GameState* screen() { return h.screen(); }

  void step(int frames = 1) { h.step(frames); }
  void run(double seconds) { h.step(static_cast<int>(seconds * 60 + 0.5)); }
  template <class Condition>
  bool stepUntil(Condition condition, int limit = 60 * 60) {
    return h.stepUntil(condition, limit);
  }
  void clickAt(double x, double y) { h.click(x, y); }
  // The pointer moves there; it arrives with the next frame.
  void pointAt(double x, double y) { h.moveTo(x, y); }
  void pressAt(double x, double y) {
    pointAt(x, y);
    press();
  }
  // The button goes down (or up) where the pointer is, and a frame passes.
  void press() {
    stage.buttonPressed();
    step();
  }
  void release() {
    stage.buttonReleased();
    step();
  }
  // Clicks the middle of what a sprite shows.
  void clickOn(const SpriteBitmap& sprite) {
    const platform::Rect r = sprite.sprite->globalTransform().mapRect(sprite.sprite->contentBounds());
    clickAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  void shot(const std::string& name) { h.saveScreenshot(name); }

  GameHarness h{11};
  platform::Stage& stage = h.launcher().stage();
  platform::CapturingLog& log = h.log;
  platform::ManualClock& clock = h.clock;
  platform::ScriptedLoader& loader = h.loader;
  platform::MemoryStorage& storage = h.storage;
  platform::RecordingLinks& links = h.links;
  static constexpr double kFrame = 1.0 / 60;
  // The game's main object, once PLAY has been clicked.
  Vornholm* mainObject() { return h.launcher().main(); }
};

// Counts the screens installed, and installs them as the game does: put in
// place of the hub's host, it tells whether a screen came once.
class CountingHost final : public GameHost {
 public:
  explicit CountingHost(GameHost& inner) : inner_(inner) {}
  void setState(std::unique_ptr<GameState> state) override {
    ++installs;
    inner_.setState(std::move(state));
  }
  GameState* currentState() const override { return inner_.currentState(); }
  int installs = 0;

 private:
  GameHost& inner_;
};

// Stands in for the battle screen under a battle-end popup: it holds the
// popup layer and the level that the win popup scores.
class BattleStandIn final : public GameState, public BattleScreen {
 public:
  BattleStandIn(platform::Container* layer, std::shared_ptr<LevelData> fought)
      : GameState(layer), level_(std::move(fought)) {}
  void init() override { mainMC->addChild(popupLayer); }
  BattleScreen* battleScreen() override { return this; }
  const LevelData& level() const override { return *level_; }
  bool surrenderAllowed() const override { return false; }
  void surrender() override {}
  platform::Container popupLayer;

 private:
  std::shared_ptr<LevelData> level_;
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
