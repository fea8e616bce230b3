#pragma once
// An amber circle marks the caster's castle: the next unit it makes, by any
// path, becomes a titan for the rest of its life. Casting again before then
// still makes one titan.
#include "Spells/TimelineSpell.h"
#include "Units/UnitEffects.h"

class TitanicGrowth : public TimelineSpell {
 public:
  // What the titan reads: its display scale and its stat multiplier.
  static constexpr double GROWTH_SIZE = UnitEffects::TitanicGrowth::GROWTH_SIZE;
  static constexpr double GROWTH_STATS = UnitEffects::TitanicGrowth::GROWTH_STATS;

  TitanicGrowth(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
