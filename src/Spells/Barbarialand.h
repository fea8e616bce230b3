#pragma once
// The vorn armour bursts into flame: the caster's units deal extra damage for
// a while.
#include "Spells/StatusSpell.h"
#include "Units/UnitEffects.h"

class Barbarialand : public StatusSpell {
 public:
  // What the inflamed unit reads.
  static constexpr double DAMAGE_FLAT_BUFF = UnitEffects::Barbarialand::DAMAGE_FLAT_BUFF;
  static constexpr double DURATION = UnitEffects::Barbarialand::DURATION;

  Barbarialand(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
