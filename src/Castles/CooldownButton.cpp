#include "Castles/CooldownButton.h"

CooldownButton::CooldownButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                               const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double tick,
                               double maskHeight, platform::Container* mcToAdd)
    : SweepButton(mainMC, std::move(callback), image, cooldownImage, frameWidth, frameHeight, 0, maskHeight, mcToAdd),
      cooldownTick(tick) {}

void CooldownButton::accepted() {
  // A callback that trains nothing still starts the cooldown.
  if (const auto callback = callbackClicked) callback();
  state_ = State::Requested;
}

void CooldownButton::update() {
  SpriteButton::update();
  cooldownSprite.update();
  switch (state_) {
    case State::Ready:
      break;
    case State::Requested:
      cooldownTimer = 0;
      state_ = State::CoolingDown;
      break;
    case State::CoolingDown:
      if (sweep(cooldownTick * cooldownMult, 0)) state_ = State::Ready;
      break;
  }
}
