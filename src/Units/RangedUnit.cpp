/*
 * Runs a shot as a chain of states: the draw waits for the attack animation, release() places the
 * arrow by the shooter and zeroes its clock, and the flight state eases it along until the clock
 * passes the flight time and the damage lands. Shots at units and at the castle share the arrow
 * and the clock, so one shot must end before the next is released.
 */
#include "Units/RangedUnit.h"

#include "Engine/Tick.h"
#include "Units/Missile.h"

RangedUnit::RangedUnit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner,
                       const UnitStats& stats, const ShotStats& shot)
    : Unit(mainMC, clothesColor, owner, stats),
      arrow(mainMC),
      arrowTimer(shot.arrowTimer),
      easingSpeed(shot.easingSpeed),
      arrowTimerCastle(shot.arrowTimerCastle),
      easingSpeedCastle(shot.easingSpeedCastle),
      shot_(shot) {
  unitType = UNIT_RANGED;
  makeMissile(arrow, shot.projectile);
}

void RangedUnit::init() {
  Unit::init();
  castleDamageMult = shot_.castleDamageMult;
}

void RangedUnit::castleStep() {
  switch (state) {
    case UnitState::CastleStrike:
      if (animationFinished) {
        release();
        state = UnitState::CastleShot;
      }
      break;
    case UnitState::CastleShot: {
      CastleBase* castle = hostileCastle();
      // If the castle is gone the arrow stays where it is, but the clock runs on, so the unit
      // still gets back to Idle.
      if (castle) easeMissile(arrow, castle->castleCenterX(), castle->castleCenterY(), easingSpeedCastle);
      arrowTick += Tick::ftime;
      if (arrowTick > arrowTimerCastle) {
        if (castle) castle->hurt(damage() * castleDamageMult, this);
        play("standby");
        arrow.setVisible(false);
        state = UnitState::Idle;
      }
      break;
    }
    default:
      break;
  }
}

void RangedUnit::defendStep() {
  // fightStep() can change the state, and the checks below need the one this frame began with: a
  // flight that has just ended returns to standby, and a draw skips the target check.
  const UnitState step = state;
  if (step == UnitState::Idle) {
    guard();
  } else {
    fightStep();
  }
  if (step == UnitState::Shot && state != UnitState::Shot) play("standby");
  // A draw runs on to its release even when the target has died meanwhile.
  if (step != UnitState::Strike) verifyTarget(UnitState::ReturnHome);
}

void RangedUnit::weaponStep() {
  switch (state) {
    case UnitState::Strike:
      if (animationFinished) {
        release();
        state = UnitState::Shot;
      }
      break;
    case UnitState::Shot:
      if (target) easeMissile(arrow, target->centerSpriteX(), target->centerSpriteY(), easingSpeed);
      arrowTick += Tick::ftime;
      if (arrowTick > arrowTimer) {
        // Set before the blow, so a state change that the hit sets off is not overwritten.
        state = UnitState::Fight;
        critHurt(damage(), target);
        arrow.setVisible(false);
      }
      break;
    default:
      break;
  }
}

void RangedUnit::release() {
  arrow.setVisible(true);
  arrow.setFacing(facing());
  const bool left = facing() == FACING_LEFT;
  // Both offsets are added, so the left one carries its own sign and is not mirrored from the
  // right one.
  arrow.setX(x() + (left ? shot_.releaseLeftX : shot_.releaseRightX));
  arrow.setY(y() + shot_.releaseY);
  // Time left over from the last flight would make this one land early.
  arrowTick = 0;
  playSound(stats().attackSound);
  play("standby");
}

void RangedUnit::afterFight() {
  if (!arrow.visible()) return;
  if (target) {
    if (missileNear(arrow, *target, ARROW_DISSAPEAR_RANGE)) arrow.setVisible(false);
  } else if (!isOnHostileCastle()) {
    // A castle shot has no target either, which is why the siege is ruled out first; its arrow
    // stays up until castleStep() hides it.
    arrow.setVisible(false);
  }
}

void RangedUnit::loseTarget() {
  Unit::loseTarget();
  if (status == ATTACK) arrow.setVisible(false);
}

void RangedUnit::kill(bool instaRecycle) {
  Unit::kill(instaRecycle);
  // The arrow is a separate picture on the field and would stay there after its shooter's death.
  arrow.setVisible(false);
}

void RangedUnit::destroy() {
  Unit::destroy();
  arrow.destroy();
}
