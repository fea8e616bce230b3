#pragma once
// Gaia's roots tear along the lane in five ever stronger bursts: every opponent
// loses part of its health and the survivors crawl for a while.
#include <vector>

#include "Spells/TimelineSpell.h"
#include "Units/UnitEffects.h"

class GaiaFury : public TimelineSpell {
 public:
  // What the slowed unit reads.
  static constexpr double SLOW_DEBUFF = UnitEffects::GaiaFury::SLOW_DEBUFF;
  static constexpr double DURATION = UnitEffects::GaiaFury::DURATION;

  GaiaFury(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Opponents lose DAMAGE_PERCENT of their current health plus DAMAGE_FLAT;
  // those that live through it are slowed.
  void doEffect(std::vector<SpriteBasic*>* opponents);

 protected:
  static constexpr double DAMAGE_PERCENT = 0.3;
  static constexpr double DAMAGE_FLAT = 70;
};
