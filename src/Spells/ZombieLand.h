#pragma once
// Black magic cracks the ground and the caster's fallen rise again: every unit
// of its side whose explosion or grave still shows comes back to life.
#include <vector>

#include "Spells/TimelineSpell.h"

class ZombieLand : public TimelineSpell {
 public:
  static constexpr double REVIVE_HP_PERCENT = 0.6;  // of the maximum health

  ZombieLand(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Raises the list's dead units that are not yet free; a unit destroyed
  // without a grave, or whose grave has gone, stays dead.
  void doEffect(std::vector<SpriteBasic*>* units);
};
