#pragma once
// The war trumpets sound and free villagers join the caster's army at once,
// more the higher its castle; they may pass the population limit.
#include "Spells/TimelineSpell.h"

class CallOfDuty : public TimelineSpell {
 public:
  static constexpr int UNITS_MINIMUM_QUANTITY = 10;   // at castle level 1
  static constexpr int UNITS_INCREMENT_QUANTITY = 5;  // for each level above

  CallOfDuty(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

 private:
  void callVillagers();
};
