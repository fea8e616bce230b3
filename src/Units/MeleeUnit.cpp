#include "Units/MeleeUnit.h"

#include "Engine/Tick.h"

MeleeUnit::MeleeUnit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner,
                     const UnitStats& stats)
    : Unit(mainMC, clothesColor, owner, stats) {
  unitType = UNIT_MELEE;
}

void MeleeUnit::attack() {
  Unit::attack();
  walk();
}

void MeleeUnit::defend() {
  Unit::defend();
  walk();
}

void MeleeUnit::update() {
  Unit::update();
  if (status == ATTACK) {
    attackStep();
  } else if (status == DEFEND) {
    defendStep();
  }
  faceMotion();
}

void MeleeUnit::startBlow() {
  attackTimer = 0;
  play("attack", true);
  playSound(stats().attackSound);
}

void MeleeUnit::attackStep() {
  switch (state) {
    case UnitState::Idle:
      if (isOnHostileCastle() && !target) {
        play("standby");
        attackTimer += Tick::ftime;
        if (attackTimer > attackTick()) {
          startBlow();
          state = UnitState::CastleStrike;
        }
      } else {
        walk();
        attackTimer = 0;
      }
      if (target) state = UnitState::Engage;
      break;
    case UnitState::CastleStrike:
      if (animationFinished) {
        if (CastleBase* castle = hostileCastle()) castle->hurt(damage(), this);
        play("standby");
        state = UnitState::Idle;
      }
      break;
    default:
      fightStep();
      break;
  }
  // A dead target leaves the unit free to march on; a blow on its way is lost.
  if (hasLostTarget()) {
    target = nullptr;
    attackCastle();
    state = UnitState::Idle;
  }
}

void MeleeUnit::defendStep() {
  if (state == UnitState::Idle) {
    guard();
  } else {
    fightStep();
  }
  verifyTarget(UnitState::ReturnHome);
}

void MeleeUnit::fightStep() {
  switch (state) {
    case UnitState::Engage:
      engage();
      break;
    case UnitState::Chase:
      chaseStep();
      break;
    case UnitState::Fight:
      if (targetInReach()) {
        attackTimer += Tick::ftime;
        if (attackTimer > attackTick()) {
          startBlow();
          state = UnitState::Strike;
        }
      } else {
        walk();
        state = UnitState::Chase;
      }
      break;
    case UnitState::Strike:
      if (animationFinished) {
        critHurt(damage(), target);
        play("standby");
        state = UnitState::Fight;
      }
      break;
    default:
      break;
  }
}
