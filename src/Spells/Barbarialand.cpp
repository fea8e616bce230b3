/*
 * Configures a StatusSpell and adds no behaviour of its own: the base receives the clip, the
 * sound, the side to affect and the Unit member that stands for the status.
 */
#include "Spells/Barbarialand.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

Barbarialand::Barbarialand(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : StatusSpell(mainMC, owner, ResourcePool::ImgSpellBarbarialand, ResourcePool::ImgSpellBarbarialandSmall,
                  characterID, powerMagic,
                  {.clip = ResourcePool::SpellBarbarialand,
                   .sound = &SoundCollection::spellBarbarialand,
                   .enteringLast = 84,
                   .side = Side::Caster,
                   .operation = &Unit::barbarialand}) {
  mana = 100;
  cooldown = 30;
  name = "BARBARIALAND";
  // Both figures come from the constants shared with UnitEffects, so the text follows when those
  // are changed.
  description = std::string("The  vorn armor  gathers  strength") + "bursting  in  flames,  giving  the" +
                "ally  units the  power to  deal " + spells::whole(DAMAGE_FLAT_BUFF) + "extra damage for " +
                spells::whole(DURATION) + " seconds.";
}
