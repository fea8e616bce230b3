#pragma once
// The old champion Vorn Brusko raises the caster's units' endurance: they take
// a quarter of every hit for a while, but walk and strike slower.
#include "Spells/StatusSpell.h"
#include "Units/UnitEffects.h"

class IronSkin : public StatusSpell {
 public:
  // What the hardened unit reads.
  static constexpr double DAMAGE_REDUCTION = UnitEffects::IronSkin::DAMAGE_REDUCTION;
  static constexpr double SLOW_DEBUFF = UnitEffects::IronSkin::SLOW_DEBUFF;
  static constexpr double ATTACK_SPEED_DEBUFF = UnitEffects::IronSkin::ATTACK_SPEED_DEBUFF;
  static constexpr double DURATION = UnitEffects::IronSkin::DURATION;

  IronSkin(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);
};
