#pragma once
// Bats and red gloom drain every unit on the field, both sides alike, and
// the blood streams to the caster's castle.
#include <vector>

#include "Spells/TimelineSpell.h"

class Vampirism : public TimelineSpell {
 public:
  Vampirism(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  bool cast(bool skipResources = false) override;
  // Each live unit of the list gives the caster's castle what it has, up to
  // DAMAGE_FLAT, and then takes DAMAGE_FLAT. A castle that has fallen gets
  // nothing back.
  void doEffect(std::vector<SpriteBasic*>* units);

 protected:
  static constexpr double DAMAGE_FLAT = 15;
  double stealedAmount = 0;  // what the unit in hand gives
};
