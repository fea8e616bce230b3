#pragma once
// A huge wave floods the field 24 times over: each time every opponent drops
// what it was doing, takes a little damage and is dragged a tenth of the way
// back to where it was trained.
#include <vector>

#include "Spells/TickSpell.h"

class TidalWave : public TickSpell {
 public:
  static constexpr double DAMAGE_TICK = 5;

  TidalWave(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // One wash over the list's live units: orders reset, DAMAGE_TICK, and a
  // 1/unitEasingDivision of the way home (a unit the wash kills moves too).
  void doEffect(std::vector<SpriteBasic*>* units);

 protected:
  static constexpr double unitEasingDivision = 10;
};
