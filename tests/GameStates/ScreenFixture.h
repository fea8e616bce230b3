#pragma once
// The real game started off screen, as the loading screen's PLAY starts it, with
// fake services: a manual clock stepped 60 times a second, seeded randomness,
// storage and links in memory, a scripted loader that hands over a recording
// portal client. Mouse input goes through the stage, so clicks reach whatever
// lies on top, as a player's would. Nothing is drawn unless a screenshot is
// asked for, so a test runs much faster than the game would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Defines.h"
#include "Engine/ESound.h"
#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/Tick.h"
#include "Game.h"
#include "LevelDatas/LevelData.h"
#include "LevelDatas/PersistentData.h"
#include "LoadingScreen.h"
#include "Platform/Headless.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Platform/Window.h"
#include "Vornholm.h"

class ScreenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    saved_ = platform::services();
    auto& s = platform::services();
    s.log = &log;
    s.random = &random;
    s.clock = &clock;
    s.storage = &storage;
    s.links = &links;
    s.loader = &loader;
    s.mixer = nullptr;
    Defines::stage = &stage;
    Defines::pauseUpgrade = false;
    if (ESound::mute()) ESound::setMute(false);
    TPreloader::usingPreloader = false;
    Defines::clearBitmapCache();
    Tick::updateFtime();  // the frame timer starts from this clock
    Tick::ftime = 0;
    platform::Tweens::global().killAll();
    platform::Tweens::global().setTimeScale(1);
    PersistentData::fromJson("{}");  // a fresh device
    loader.outcomes = {platform::ScriptedLoader::Outcome::Complete};
  }

  void TearDown() override {
    main.reset();
    platform::Tweens::global().killAll();
    platform::Tweens::global().setTimeScale(1);
    Defines::clearBitmapCache();
    Defines::stage = nullptr;
    Defines::ostravelle = nullptr;
    Defines::distributionMode = Defines::BUILD_DISTRIBUTION_MODE;
    Defines::mouseClicked = Defines::mouseJustClicked = false;
    Defines::setPause(false);
    platform::services() = saved_;
  }

  // Starts the game in a distribution mode (the portal's client connects), on
  // the first screen the build picks, with the progress that `progress` puts
  // in memory; nothing is stored.
  void start(int mode, const std::function<void()>& progress = {}) {
    Defines::distributionMode = mode;
    if (progress) progress();
    main = std::make_unique<Vornholm>();
    stage.root().addChild(*main);
    main->initialized();
    step();
  }

  // Starts the game and puts `screen` in place of the first screen.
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

  platform::Container* layer() { return &main->gameMC; }
  Game* game() { return main ? main->game() : nullptr; }
  GameState* screen() { return Defines::host ? Defines::host->currentState() : nullptr; }
  template <class Screen>
  Screen* currentAs() {
    return dynamic_cast<Screen*>(screen());
  }

  // One frame, in the order of the program's frame loop.
  void step() {
    stage.applyInput();
    loader.poll();
    clock.advance(kFrame * 1000);
    if (main) main->onEnterFrame();
    platform::Tweens::global().advance(static_cast<float>(kFrame));
    stage.updateHover();
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
  void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
  // Frames until the condition holds; false if it never did within `limit`.
  template <class Condition>
  bool stepUntil(Condition condition, int limit = 60 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      step();
    }
    return condition();
  }

  // Presses and releases at a point of the stage, over two frames.
  void clickAt(double x, double y) {
    stage.pointerMoved({static_cast<float>(x), static_cast<float>(y)});
    stage.buttonPressed();
    stage.buttonReleased();
    step();
    step();
  }
  // Clicks the middle of what a sprite shows.
  void clickOn(const SpriteBitmap& sprite) {
    const platform::Rect r = sprite.sprite->globalTransform().mapRect(sprite.sprite->contentBounds());
    clickAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  // The pointer moves there; it arrives with the next frame.
  void pointAt(double x, double y) { stage.pointerMoved({static_cast<float>(x), static_cast<float>(y)}); }
  // The button goes down (or up) where the pointer is, and a frame passes.
  void press() {
    stage.buttonPressed();
    step();
  }
  void pressAt(double x, double y) {
    pointAt(x, y);
    press();
  }
  void release() {
    stage.buttonReleased();
    step();
  }

  // Saves what the stage shows when VORNHOLM_SCREENSHOTS names a folder.
  void shot(const std::string& name) {
    const char* folder = std::getenv("VORNHOLM_SCREENSHOTS");
    if (!folder || !*folder) return;
    if (!window_) {
      std::string error;
      window_ = platform::Window::open(platform::Window::Mode::Offscreen, error);
      if (!window_) return;
    }
    window_->present(stage);
    window_->screenshot().savePng(std::string(folder) + "/" + name + ".png");
  }

  platform::CapturingLog log;
  platform::SeededRandom random{11};
  platform::ManualClock clock;
  platform::MemoryStorage storage;
  platform::RecordingLinks links;
  platform::ScriptedLoader loader;
  platform::Stage stage;
  std::unique_ptr<Vornholm> main;

 private:
  platform::Services saved_;
  std::unique_ptr<platform::Window> window_;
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
