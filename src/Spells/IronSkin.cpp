/*
 * Configures a StatusSpell that applies Unit::ironSkin to the caster's own units, then attaches
 * scripts to the clip that the base has set up.
 */
#include "Spells/IronSkin.h"

#include "Spells/Description.h"
#include "Spells/SpellClips.h"
#include "Units/Unit.h"

IronSkin::IronSkin(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : StatusSpell(mainMC, owner, ResourcePool::ImgSpellIronSkin, ResourcePool::ImgSpellIronSkinSmall, characterID,
                  powerMagic,
                  {.clip = ResourcePool::SpellIronSkin,
                   .sound = &SoundCollection::spellIronSkin,
                   .enteringLast = 44,
                   .side = Side::Caster,
                   .operation = &Unit::ironSkin}) {
  mana = 100;
  cooldown = 20;
  // DAMAGE_REDUCTION is the share of a hit that still lands, so a quarter reads as 75% less
  // damage. ATTACK_SPEED_DEBUFF is a factor, of which only the part above one is shown.
  name = "IRON SKIN";
  // The text says the walk is 25% slower; the unit's speed is in fact a quarter.
  description = std::string("Vorn  Brusko   commands  units  to") + "raise   their   endurace   for  " +
                spells::whole(DURATION) + "seconds,   reducing   the   damage" + "taken  by ally units in  " +
                spells::whole((1 - DAMAGE_REDUCTION) * 100) + "%,  but" + "making  their movement  speed  " +
                spells::whole(SLOW_DEBUFF * 100) + "%" + "slower  and the attack  speed  " +
                spells::whole((ATTACK_SPEED_DEBUFF - 1) * 100) + "%" + "slower.";
  // This has to wait for the base constructor, and is skipped when there is no clip to attach to.
  if (platform::Clip* clip = shownClip()) spells::attachIronSkinScripts(*clip);
}
