#pragma once
// A rain of swords: every opponent loses a quarter of the health it has left,
// plus a little.
#include <vector>

#include "Spells/TimelineSpell.h"

class SwordPunishment : public TimelineSpell {
 public:
  SwordPunishment(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Opponents lose DAMAGE_PERCENT of their current health plus DAMAGE_FLAT.
  void doEffect(std::vector<SpriteBasic*>* opponents);

 protected:
  static constexpr double DAMAGE_PERCENT = 0.25;
  static constexpr double DAMAGE_FLAT = 5;
};
