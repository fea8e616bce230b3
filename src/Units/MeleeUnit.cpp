/*
 * Lands each blow in two parts: a strike state waits for the attack animation to finish, then the
 * step deals the damage and leaves that state, so one animation gives one hit.
 */
#include "Units/MeleeUnit.h"

MeleeUnit::MeleeUnit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner,
                     const UnitStats& stats)
    : Unit(mainMC, clothesColor, owner, stats) {
  unitType = UNIT_MELEE;
}

void MeleeUnit::startStrike() {
  Unit::startStrike();
  playSound(stats().attackSound);
}

void MeleeUnit::castleStep() {
  if (state != UnitState::CastleStrike || !animationFinished) return;
  // Without a hostile castle the strike still ends, only with no damage dealt.
  if (CastleBase* castle = hostileCastle()) castle->hurt(damage(), this);
  play("standby");
  state = UnitState::Idle;
}

void MeleeUnit::defendStep() {
  if (state == UnitState::Idle) {
    guard();
  } else {
    fightStep();
  }
  // Checked after the step, so a blow landed in this frame already counts.
  verifyTarget(UnitState::ReturnHome);
}

void MeleeUnit::weaponStep() {
  if (state == UnitState::Strike && animationFinished) {
    critHurt(damage(), target);
    play("standby");
    state = UnitState::Fight;
  }
}
