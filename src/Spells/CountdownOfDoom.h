#pragma once
// Death sweeps his scythe at the opponent's side: each of its units dies when
// its count runs out.
#include "Spells/StatusSpell.h"
#include "Units/UnitEffects.h"

class CountdownOfDoom : public StatusSpell {
 public:
  // What the condemned unit reads.
  static constexpr double DURATION = UnitEffects::CountdownOfDoom::DURATION;

  CountdownOfDoom(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
