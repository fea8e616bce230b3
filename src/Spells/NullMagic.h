#pragma once
// A rune seal shatters the opponent's magic: its castle cannot cast for a while.
#include "Spells/TimelineSpell.h"

class NullMagic : public TimelineSpell {
 public:
  // Seconds that the opposing castle's spells stay locked; the castles read it.
  static constexpr double DURATION = 10;

  NullMagic(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
