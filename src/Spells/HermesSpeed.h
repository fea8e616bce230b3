#pragma once
// The messenger of the gods dashes by: the caster's units run twice as fast
// and strike far more often for a few seconds.
#include "Spells/StatusSpell.h"
#include "Units/UnitEffects.h"

class HermesSpeed : public StatusSpell {
 public:
  // What the hastened unit reads.
  static constexpr double MOVEMENT_SPEED_BUFF = UnitEffects::HermesSpeed::MOVEMENT_SPEED_BUFF;
  static constexpr double ATTACK_SPEED_BUFF = UnitEffects::HermesSpeed::ATTACK_SPEED_BUFF;
  static constexpr double DURATION = UnitEffects::HermesSpeed::DURATION;

  HermesSpeed(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
