/*
 * Builds the logo clip, its click listener and its one animation in the constructor, then lets
 * update carry the splash forward by at most one step a call. Start sets the animation and the
 * music going, Playing waits for animationFinished, and Leaving hands over to LogoState.
 */
#include "GameStates/OstravelleState.h"

#include <vector>

#include "Engine/Defines.h"
#include "GameStates/LogoState.h"
#include "Platform/Stage.h"

namespace {

constexpr int kFrames = 145;
constexpr double kFrameRate = 30;

}  // namespace

OstravelleState::OstravelleState(platform::Container* mainMC) : GameState(mainMC) {
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  logo = std::make_unique<CustomMovieClip>(mainMC);
  logo->loadGraphic(ResourcePool::OstrLogo, 0, 0);
  // A logo clip without a button has nothing to click.
  if (platform::Clip* button = logo->movieClip->childClip("button")) {
    clickListener_ =
        button->on(platform::MouseEventType::Click, [this](const platform::MouseEvent&) { onClickedHandler(); });
  }
  std::vector<int> frames(kFrames);
  // Frames count from 0, so the list runs from 0 to 144.
  for (int i = 0; i < kFrames; ++i) frames[static_cast<std::size_t>(i)] = i;
  logo->addAnimation("start", std::move(frames), kFrameRate, false);
  // The clip's origin is its centre.
  logo->setX(logo->width() / 2);
  logo->setY(logo->height() / 2);
  mainMC->addChild(*logo->movieClip);
}

void OstravelleState::init() {
  if (Defines::stage) Defines::stage->setBackgroundColor(0x000000);
  state = SplashStep::Start;
}

void OstravelleState::update() {
  logo->update();
  switch (state) {
    case SplashStep::Start:
      logo->play("start");
      Defines::playMenuTrack();
      logo->movieClip->setMouseEnabled(true);
      logo->movieClip->setMouseChildren(true);
      logo->movieClip->setVisible(true);
      state = SplashStep::Playing;
      break;
    case SplashStep::Playing:
      if (logo->animationFinished) {
        // Dropped one update before LogoState is set, so a click in between opens nothing.
        stopListening();
        state = SplashStep::Leaving;
      }
      break;
    case SplashStep::Leaving:
      Defines::setState(std::make_unique<LogoState>(mainMC));
      break;
  }
}

void OstravelleState::onClickedHandler() { Defines::goToOstravelle(); }

// Runs at the animation's end and again from destroy; the id set to 0 makes the second call return
// at once.
void OstravelleState::stopListening() {
  if (!clickListener_ || !logo || !logo->movieClip) return;
  if (platform::Clip* button = logo->movieClip->childClip("button")) button->off(clickListener_);
  clickListener_ = 0;
}

void OstravelleState::destroy() {
  // Needs the clip to find the button, so it comes before the logo is released.
  stopListening();
  if (logo) logo->destroy();
  logo.reset();
  platform::Tweens::global().setTimeScale(1);
  Defines::killAllTweens(false);
}
