#pragma once
// One colossal meteor strikes the middle of the field: the opponents there die,
// and the shockwave hurts all the others.
#include <vector>

#include "Spells/TimelineSpell.h"

class Armageddon : public TimelineSpell {
 public:
  Armageddon(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Opponents from AREA_CENTER_START to AREA_CENTER_END (x, bounds included,
  // the same for both casters) take LETHAL_DAMAGE, the rest DAMAGE_FLAT.
  void doEffect(std::vector<SpriteBasic*>* opponents);

 protected:
  static constexpr double DAMAGE_FLAT = 100;
  static constexpr double AREA_CENTER_START = 266;
  static constexpr double AREA_CENTER_END = 533;
  static constexpr double LETHAL_DAMAGE = 99999;

  // It comes to rest on its first frame again.
  void finish() override;
};
