/*
 * Runs the block and uncover cycle of a button. A click or a lock only blocks the button and
 * records a request; the next update() zeroes the timer, and the updates after it add the frame
 * time and slide the overlay until the phase ends. The derived class supplies the click's effect
 * and the lengths.
 */
#include "Castles/SweepButton.h"

#include "Engine/Tick.h"

namespace {
// Only the window's shape counts.
constexpr std::uint32_t kMaskColor = 0x000000;
}  // namespace

SweepButton::SweepButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                         const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double timer,
                         double height, platform::Container* layer)
    : SpriteButton(mainMC, std::move(callback), image, frameWidth, frameHeight),
      cooldownSprite(mainMC),
      mask(mainMC),
      maskHeight(height),
      cooldownTimer(timer),
      mcToAdd(layer) {
  cooldownSprite.init();
  cooldownSprite.loadGraphic(cooldownImage, 0, 0, frameWidth, frameHeight);
  // The overlay lies above the button and would otherwise take the mouse from it.
  cooldownSprite.sprite->setMouseEnabled(false);
  cooldownSprite.sprite->setMouseChildren(false);
  cooldownSprite.setVisible(false);
  mask.init();
  mask.createBitmap(frameWidth, static_cast<int>(maskHeight), kMaskColor, 0, 0, false);
  cooldownSprite.sprite->setMask(mask.sprite.get());
  if (mcToAdd) {
    mcToAdd->addChild(*sprite);
    mcToAdd->addChild(*cooldownSprite.sprite);
    mcToAdd->addChild(*mask.sprite);
  }
}

void SweepButton::onClickedHandler(const platform::MouseEvent&) {
  if (!_enabled || _onCooldown) return;
  // The effect comes before the block, so onCooldown() is still false while accepted() runs.
  accepted();
  block();
  state_ = State::Requested;
}

void SweepButton::requestLock() {
  block();
  // Overwriting the state drops a pending request or a running cooldown, and the next update
  // starts the timer from 0.
  state_ = State::LockRequested;
}

void SweepButton::update() {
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
      if (sweep(cooldownPeriod())) state_ = State::Ready;
      break;
    case State::LockRequested:
      cooldownTimer = 0;
      state_ = State::Locked;
      break;
    case State::Locked:
      if (sweep(lockPeriod())) state_ = State::Ready;
      break;
  }
}

void SweepButton::block() {
  _onCooldown = true;
  cooldownSprite.setX(x());
  cooldownSprite.setVisible(true);
}

bool SweepButton::sweep(double period) {
  cooldownTimer += Tick::ftime;
  // With a period of 3, a maskHeight of 30 and the timer at 1, the overlay stands 10 below the
  // button's top. The test also keeps a period of 0 out of the division.
  if (period > 0) cooldownSprite.setY(y() + maskHeight * cooldownTimer / period);
  if (period > 0 && cooldownTimer <= period) return false;
  cooldownSprite.setVisible(false);
  _onCooldown = false;
  cooldownTimer = restTimer();
  return true;
}

void SweepButton::setX(double value) {
  SpriteButton::setX(value);
  cooldownSprite.setX(value);
  mask.setX(value);
}

// During a phase this puts the overlay back at the button's top; the next sweep() sets its offset
// again from the timer.
void SweepButton::setY(double value) {
  SpriteButton::setY(value);
  cooldownSprite.setY(value);
  mask.setY(value);
}

void SweepButton::destroy() {
  if (!sprite) return;
  cooldownSprite.destroy();
  mask.destroy();
  SpriteButton::destroy();
}
