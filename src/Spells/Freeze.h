#pragma once
// A snowstorm freezes every opponent where it stands.
#include "Spells/StatusSpell.h"
#include "Units/UnitEffects.h"

class Freeze : public StatusSpell {
 public:
  // What the frozen unit reads.
  static constexpr double DURATION = UnitEffects::Freeze::DURATION;

  Freeze(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
