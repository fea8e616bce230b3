/*
 * Points the process-wide services and stage at headless objects owned here, then drives the game
 * one frame at a time. The simulated input calls queue events on the stage and let step() deliver
 * them, so nothing happens between steps. Because services and Defines are global, only one
 * instance can be alive at a time.
 */
#include "OffscreenGame.h"

#include "Engine/Defines.h"
#include "Engine/Tick.h"
#include "LevelDatas/PersistentData.h"
#include "LoadingScreen.h"
#include "Platform/Tween.h"
#include "Vornholm.h"

namespace {

void resetClockAndTweens() {
  auto& tweens = platform::Tweens::global();
  tweens.killAll();
  tweens.setTimeScale(1);
  Defines::clearBitmapCache();
}

}  // namespace

// saved_ copies the services before the body overwrites them; the destructor needs that copy.
OffscreenGame::OffscreenGame(std::uint64_t seed) : random(seed), saved_(platform::services()) {
  auto& s = platform::services();
  s.log = &log;
  s.random = &random;
  s.clock = &clock;
  s.storage = &storage;
  s.links = &links;
  s.loader = &loader;
  s.mixer = nullptr;
  Defines::stage = &stage;
  TPreloader::usingPreloader = false;
  Tick::updateFtime();  // the frame timer counts from this clock
  Tick::ftime = 0;
  resetClockAndTweens();
  PersistentData::fromJson("{}");  // nothing stored yet
  loader.outcomes = {platform::ScriptedLoader::Outcome::Complete};
}

OffscreenGame::~OffscreenGame() {
  // The game goes first, while the stage, clock and services it uses still exist; only then are
  // the globals cleared.
  main.reset();
  resetClockAndTweens();
  Defines::stage = nullptr;
  Defines::ostravelle = nullptr;
  Defines::distributionMode = Defines::BUILD_DISTRIBUTION_MODE;
  Defines::mouseClicked = Defines::mouseJustClicked = false;
  Defines::setPause(false);
  platform::services() = saved_;
}

void OffscreenGame::start(int mode) {
  // Set before construction, so that the game's constructor already sees the mode.
  Defines::distributionMode = mode;
  main = std::make_unique<Vornholm>();
  stage.root().addChild(*main);
  main->initialized();
  step();
}

void OffscreenGame::show(std::unique_ptr<GameState> screen) { Defines::setState(std::move(screen)); }

void OffscreenGame::step() {
  stage.applyInput();
  loader.poll();
  // In milliseconds, about 16.67 a step, and ahead of onEnterFrame so the game sees the new time.
  clock.advance(FRAME * 1000);
  if (main) main->onEnterFrame();
  platform::Tweens::global().advance(static_cast<float>(FRAME));
  stage.updateHover();
}

void OffscreenGame::run(double seconds) {
  // Rounds to the nearest frame: 0.5 s gives 30 steps, 0.008 s gives none.
  for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) step();
}

void OffscreenGame::pointAt(double x, double y) {
  stage.pointerMoved({static_cast<float>(x), static_cast<float>(y)});
  step();
}

void OffscreenGame::clickAt(double x, double y) {
  stage.pointerMoved({static_cast<float>(x), static_cast<float>(y)});
  stage.buttonPressed();
  stage.buttonReleased();
  step();
  step();
}

void OffscreenGame::clickOn(const SpriteBitmap& sprite) {
  // Goes through the global transform, so the click follows the sprite wherever its parents have
  // moved or scaled it.
  const platform::Rect r = sprite.sprite->globalTransform().mapRect(sprite.sprite->contentBounds());
  clickAt(r.x + r.w / 2, r.y + r.h / 2);
}

void OffscreenGame::press() {
  stage.buttonPressed();
  step();
}

void OffscreenGame::release() {
  stage.buttonReleased();
  step();
}

platform::Container* OffscreenGame::layer() { return main ? &main->gameMC : nullptr; }

GameState* OffscreenGame::current() const { return Defines::host ? Defines::host->currentState() : nullptr; }
