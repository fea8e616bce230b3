/*
 * Runs a timed chain of tweens that the first update() sets off. That update fades the logo in;
 * the fade's completion after 1 s calls fadeStart(), which schedules fadeEnd() 0.5 s later and
 * logoEnd() 3 s later. fadeEnd() starts the pan, the hills, the title and the birds and switches
 * to Panning. From then on update() polls two conditions, finishedAnimation and birdsFinished(),
 * and installs the menu when both hold.
 */
#include "GameStates/LogoState.h"

#include "Engine/Defines.h"
#include "Engine/ResourcePool.h"
#include "GUI/Pictures.h"
#include "GameStates/MenuState.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"

namespace {

constexpr int kBirds = 50;
constexpr double kLogoX = 252, kLogoY = 107;
constexpr double kTitleX = 123, kTitleY = -10;
constexpr double kHills1X = 149, kHills1Top = 386, kHills2Top = 293;

using platform::Ease;

}  // namespace

LogoState::LogoState(platform::Container* layer) : GameState(layer) {}

void LogoState::init() {
  Defines::stage->setBackgroundColor(0x000000);
  backgroundMC_ = std::make_unique<platform::Container>();
  Defines::backgroundMC = backgroundMC_.get();
  mainMC->addChild(*backgroundMC_);

  // Both hills start 100 pixels under the stage's bottom edge, out of sight. They belong to
  // mainMC, not to the panning layer, so the pan does not move them.
  const double below = Defines::stageHeight + 100;
  background_ = makePicture(backgroundMC_.get(), ResourcePool::ImgTitleSky, 0, 0);
  logo_ = makePicture(mainMC, ResourcePool::ImgLogoMardoven, kLogoX, kLogoY);
  logo_->setAlpha(0);
  cerros1_ = makePicture(mainMC, ResourcePool::ImgTitleCerros1, kHills1X, below);
  cerros2_ = makePicture(mainMC, ResourcePool::ImgTitleCerros2, 0, below);
  logoGame_ = makePicture(mainMC, ResourcePool::ImgLogoTitle, kTitleX, kTitleY);
  logoGame_->setAlpha(0);
  // The title is added above the logo and is present while still transparent, so it must not take
  // the mouse from the link beneath it.
  logoGame_->sprite->setMouseEnabled(false);
  logoGame_->sprite->setMouseChildren(false);

  // The maker's logo is a link from the first frame until t = 4, except on Android.
  if (Defines::distributionMode != Defines::ANDROID_DISTRIBUTION_MODE) {
    auto& logo = *logo_->sprite;
    logoListeners_ = {
        logo.on(platform::MouseEventType::Click, [](const platform::MouseEvent&) { Defines::goToMardoven(); }),
        logo.on(platform::MouseEventType::Over, [this](const platform::MouseEvent&) { onLogoOverHandler(); }),
        logo.on(platform::MouseEventType::Out, [this](const platform::MouseEvent&) { onLogoOutHandler(); }),
    };
  }
  birds.clear();
  finishedAnimation = false;
  state = SceneStep::Start;
}

void LogoState::update() {
  background_->update();
  logo_->update();
  logoGame_->update();
  for (auto& bird : birds) bird->update();
  switch (state) {
    case SceneStep::Start:
      logo_->tweenTo(platform::kTweenAlpha, 1, 1, {.ease = Ease::Linear, .onComplete = [this] { fadeStart(); }});
      state = SceneStep::LogoShowing;
      break;
    case SceneStep::Panning:
      if (finishedAnimation && birdsFinished()) {
        platform::log("finished");
        gotoMenuState();
      }
      break;
    case SceneStep::LogoShowing:
      break;
  }
}

void LogoState::fadeStart() {
  auto& tweens = platform::Tweens::global();
  // Counted from the first update, this fade runs from t = 3 to t = 6, so the link ends at t = 4
  // while the logo is still fading.
  logo_->tweenTo(platform::kTweenAlpha, 0, 3, {.delay = 2, .ease = Ease::ExpoOut});
  tweens.delayedCall(
      3, [this] { logoEnd(); }, this);
  tweens.delayedCall(
      0.5f, [this] { fadeEnd(); }, this);
  if (Defines::distributionMode != Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    Defines::playMenuTrack();
  }
}

void LogoState::fadeEnd() {
  auto& tweens = platform::Tweens::global();
  // The layer moves up by as much as the picture exceeds the stage: a picture 1000 high on a stage
  // 400 high would end at y = -600, with the two bottom edges level.
  const float panTo = static_cast<float>(-(background_->height() - Defines::stageHeight));
  tweens.to(*backgroundMC_, platform::kTweenY, panTo, 12,
            {.delay = 0.5f, .ease = Ease::ExpoOut, .onComplete = [this] { backgroundFinished(); }});
  logoGame_->tweenTo(platform::kTweenAlpha, 1, 3, {.delay = 5.5f, .ease = Ease::Linear});
  cerros1_->tweenTo(platform::kTweenY, kHills1Top, 8, {.delay = 2.5f, .ease = Ease::ExpoOut});
  cerros2_->tweenTo(platform::kTweenY, kHills2Top, 8, {.delay = 2.5f, .ease = Ease::ExpoOut});
  createBirds();
  state = SceneStep::Panning;
}

// Once the handlers are off, no Out event can restore the cursor, so the arrow is set here by
// hand. On Android there are no handlers to remove.
void LogoState::logoEnd() {
  if (!logo_ || Defines::distributionMode == Defines::ANDROID_DISTRIBUTION_MODE) return;
  for (platform::ListenerId id : logoListeners_) logo_->sprite->off(id);
  logoListeners_.clear();
  onLogoOutHandler();
}

void LogoState::backgroundFinished() { finishedAnimation = true; }

void LogoState::createBirds() {
  for (auto& bird : birds) bird->destroy();
  birds.clear();
  // The birds live in the panning layer's coordinates. When the pan ends, the stage's top edge
  // lies at height - stageHeight there, so limitY is 10 pixels above the visible part, just as
  // limitX is 10 pixels beyond the picture's right edge.
  const int limitX = static_cast<int>(background_->width() + 10);
  const int limitY = static_cast<int>(background_->height() - (Defines::stageHeight + 10));
  for (int i = 0; i < kBirds; ++i) {
    auto bird = std::make_unique<Bird>(mainMC, limitX, limitY);
    bird->init();
    bird->setX(-50 + platform::random01() * 200);
    bird->setY(1000 + platform::random01() * 30);
    backgroundMC_->addChild(*bird->sprite);
    birds.push_back(std::move(bird));
  }
}

bool LogoState::birdsFinished() const {
  for (const auto& bird : birds) {
    if (!bird->finished) return false;
  }
  return true;
}

void LogoState::gotoMenuState() { Defines::setState(std::make_unique<MenuState>(mainMC, MenuState::TYPE_BACK)); }

void LogoState::onLogoOverHandler() { Defines::showCursor(platform::Cursor::Hand); }

void LogoState::onLogoOutHandler() { Defines::showCursor(platform::Cursor::Arrow); }

void LogoState::destroy() {
  // Drops the delayed calls registered under this scene; run later, they would use a destroyed
  // object.
  platform::Tweens::global().killTweensOf(this);
  for (auto& bird : birds) bird->destroy();
  birds.clear();
  for (auto* s : {background_.get(), logo_.get(), cerros1_.get(), cerros2_.get(), logoGame_.get()}) {
    if (s) s->destroy();
  }
  // Another scene may already have put its own layer there, so the pointer is cleared only if it
  // is still this scene's.
  if (Defines::backgroundMC == backgroundMC_.get()) Defines::backgroundMC = nullptr;
}
