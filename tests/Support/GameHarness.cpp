/*
 * Puts the harness's own clock, random, storage, links, loader, mixer and log into the
 * process-wide services, then builds window, loading work, launcher and frame loop in that order.
 * Each frame moves the clock and runs the loop, which calls back into the launcher through
 * hooks(). Pointer calls go straight to the launcher's stage, and click() spends frames between
 * them. Services, tweens and Defines are global state, so two harnesses alive at once would
 * overwrite each other's.
 */
#include "Support/GameHarness.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Engine/ESound.h"
#include "Engine/Tick.h"
#include "Game.h"
#include "LevelDatas/PersistentData.h"
#include "Platform/SdlMixer.h"
#include "Platform/Tween.h"
#include "StartupWork.h"
#include "Vornholm.h"

namespace {

// Everything global that a previous run may have left behind.
void resetGlobals(int mode) {
  platform::Tweens::global().killAll();
  platform::Tweens::global().setTimeScale(1);
  Defines::killAllTweens();
  Defines::distributionMode = mode;
  Defines::setPause(false);
  Defines::mouseClicked = Defines::mouseJustClicked = false;
  Defines::mouseX = Defines::mouseY = 0;
  Defines::clearBitmapCache();
  Defines::pauseUpgrade = false;
  Tick::restart();
  if (ESound::mute()) ESound::setMute(false);
  TPreloader::usingPreloader = false;
  PersistentData::tutorialFinished = false;
  PersistentData::currentLevel = 0;
  PersistentData::currentCharacter = PersistentData::NO_CHARACTER;
  PersistentData::created = false;
  PersistentData::chars.clear();
  PersistentData::scores.clear();
}

// The game's own loading, a fixed share of it per frame: its budget is real
// time, so a budget per frame would let the machine's speed decide in which
// frame the game starts, and a run would not repeat. A budget of nothing does
// one picture or sound per call.
class SteadyLoading final : public LoadingWork {
 public:
  void advance(double /*budgetMs*/) override {
    // The last frame may do less: 70 items take three frames, of 32, 32 and 6.
    for (int i = 0; i < kPerFrame && !work_.complete(); ++i) work_.advance(0);
  }
  double loadedShare() const override { return work_.loadedShare(); }
  bool complete() const override { return work_.complete(); }

 private:
  static constexpr int kPerFrame = 32;
  StartupWork work_;
};

}  // namespace

GameHarness::GameHarness(std::uint64_t seed, int mode, platform::Window::Mode windowMode) : random(seed) {
  saved_ = platform::services();
  resetGlobals(mode);
  mixer_ = platform::makeSilentMixer();
  auto& s = platform::services();
  s.clock = &clock;
  s.random = &random;
  s.storage = &storage;
  s.links = &links;
  s.loader = &loader;
  s.mixer = mixer_.get();
  s.log = &log;
  std::string error;
  window_ = platform::Window::open(windowMode, error);
  // A constructor that throws never reaches its destructor, so the services are put back here;
  // otherwise they would go on pointing at members about to be destroyed.
  if (!window_) {
    platform::services() = saved_;
    throw std::runtime_error(error);
  }
  work_ = std::make_unique<SteadyLoading>();
  launcher_ = std::make_unique<Launcher>(*work_);
  loop_ = std::make_unique<platform::FrameLoop>(*window_, launcher_->stage(), platform::Tweens::global());
}

GameHarness::~GameHarness() {
  // Users go before what they refer to: the loop before launcher and window, the launcher before
  // its loading work. The harness's services stay installed until the end, so that teardown still
  // finds a live clock, log and mixer.
  loop_.reset();
  launcher_.reset();
  work_.reset();
  window_.reset();
  resetGlobals(Defines::BUILD_DISTRIBUTION_MODE);
  platform::services() = saved_;
}

platform::FrameHooks GameHarness::hooks() {
  return {.frame =
              [this] {
                launcher_->frame();
                if (afterGameFrame) afterGameFrame();
              },
          .focusLost = [this] { launcher_->focusLost(); },
          .focusGained = [this] { launcher_->focusGained(); }};
}

void GameHarness::step(int frames) {
  const platform::FrameHooks each = hooks();
  for (int i = 0; i < frames; ++i) {
    clock.advance(kFrameMs);
    // frames_ runs on across calls: with drawEvery at 3, frames 3, 6 and 9 are drawn even when
    // stepped one by one. Testing for 0 first also keeps the remainder from dividing by zero.
    if (drawEvery > 0 && ++frames_ % drawEvery == 0) {
      loop_->step(each);
    } else {
      loop_->update(each);
    }
  }
}

void GameHarness::update(int frames) {
  const platform::FrameHooks each = hooks();
  for (int i = 0; i < frames; ++i) {
    clock.advance(kFrameMs);
    loop_->update(each);
  }
}

void GameHarness::startGame() {
  if (!stepUntil([this] {
        // Asked anew in every check, since preloader and button may both be null at first. The
        // default limit of 3600 frames gives loading a minute of game time.
        const auto* preloader = launcher_->preloader();
        return preloader && preloader->playButton() && preloader->playButton()->visible();
      })) {
    throw std::runtime_error("the PLAY button never showed");
  }
  click(400, 414);
  if (!stepUntil([this] { return screen() != nullptr; }, 10)) throw std::runtime_error("PLAY started nothing");
}

void GameHarness::moveTo(double x, double y) {
  launcher_->stage().pointerMoved({static_cast<float>(x), static_cast<float>(y)});
}

void GameHarness::press(double x, double y) {
  moveTo(x, y);
  launcher_->stage().buttonPressed();
}

void GameHarness::release() { launcher_->stage().buttonReleased(); }

void GameHarness::click(double x, double y) {
  press(x, y);
  step();
  release();
  step();
}

void GameHarness::focusLost() {
  launcher_->stage().focusLost();
  launcher_->focusLost();
}

void GameHarness::focusGained() { launcher_->focusGained(); }

platform::PixelBuffer GameHarness::screenshot() {
  // Drawn afresh, so the picture is current even when drawEvery skipped the last frames.
  window_->present(launcher_->stage());
  return window_->screenshot();
}

void GameHarness::saveScreenshot(const std::string& name) {
  const char* folder = std::getenv("VORNHOLM_SCREENSHOTS");
  if (!folder || !*folder) return;
  screenshot().savePng(std::string(folder) + "/" + name + ".png");
}

Game* GameHarness::game() { return launcher_->main() ? launcher_->main()->game() : nullptr; }

// Null until the main object has a game with a current state; startGame() waits for that after its
// click.
GameState* GameHarness::screen() { return game() ? game()->currentState() : nullptr; }
