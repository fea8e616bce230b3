#include "Castles/SpellButton.h"

#include "Engine/Defines.h"
#include "Spells/Spell.h"

SpellButton::SpellButton(platform::Container* mainMC, Spell& castSpell, const PictureAsset& image,
                         const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double tick,
                         double maskHeight)
    : SweepButton(mainMC, nullptr, image, cooldownImage, frameWidth, frameHeight, tick, maskHeight, Defines::uiMCBack),
      cooldownTick(tick),
      spell(&castSpell) {}

void SpellButton::accepted() {
  if (spell) spell->cast();  // a cast that fails still starts the cooldown
  state_ = State::Requested;
}

void SpellButton::nullSpellCooldown() {
  block();
  state_ = State::LockRequested;
}

void SpellButton::update() {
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
      if (sweep(cooldownTick, cooldownTick)) state_ = State::Ready;
      break;
    case State::LockRequested:
      cooldownTimer = 0;
      state_ = State::Locked;
      break;
    case State::Locked:
      if (sweep(cooldownNullSpellTick, cooldownTick)) state_ = State::Ready;
      break;
  }
}

void SpellButton::destroy() {
  spell = nullptr;
  SweepButton::destroy();
}
