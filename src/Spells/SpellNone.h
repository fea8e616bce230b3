#pragma once
// The empty spell of the drill master: a socket with nothing in it. It costs
// more mana than a castle ever holds and never casts.
#include "Spells/Spell.h"

class SpellNone : public Spell {
 public:
  SpellNone(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Refused, even free of cost.
  bool cast(bool skipResources = false) override;
};
