#pragma once
// Flaming meteors burst all over the field: every opponent loses most of its
// maximum health, and the caster's own units a share of what they have left.
#include <vector>

#include "Spells/TimelineSpell.h"

class MeteorStorm : public TimelineSpell {
 public:
  MeteorStorm(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Opponents lose DAMAGE_PERCENT_ENEMY of their maximum health plus
  // DAMAGE_FLAT; then the caster's own lose DAMAGE_PERCENT_ALLY of their
  // current health, which never kills.
  void doEffect(std::vector<SpriteBasic*>* opponents, std::vector<SpriteBasic*>* ownSide);

 protected:
  static constexpr double DAMAGE_PERCENT_ENEMY = 0.75;
  static constexpr double DAMAGE_PERCENT_ALLY = 0.3;
  static constexpr double DAMAGE_FLAT = 30;
};
