#include "Engine/Cooldown.h"

#include "Engine/Tick.h"

void Cooldown::start() {
  cooldownTimer = 0;
  onCooldown = true;
  state_ = State::Running;
}

void Cooldown::nullSpellCooldown() {
  cooldownTimer = 0;
  onCooldown = true;
  state_ = State::Locked;
}

void Cooldown::update() {
  switch (state_) {
    case State::Idle:
      return;
    case State::Running:
      cooldownTimer += Tick::ftime;
      if (cooldownTimer > cooldownTick * cooldownMult) becomeIdle();
      return;
    case State::Locked:
      // The length is read afresh, so an owner that shortens it ends the lock at once.
      cooldownTimer += Tick::ftime;
      if (cooldownTimer > cooldownNullSpellTick) becomeIdle();
      return;
  }
}

void Cooldown::becomeIdle() {
  cooldownTimer = cooldownTick;
  onCooldown = false;
  state_ = State::Idle;
}
