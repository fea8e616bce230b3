/*
 * Configures a StatusSpell that applies Unit::countdownOfDoom to the opponents; the constructor
 * supplies only data, and the base runs the spell.
 */
#include "Spells/CountdownOfDoom.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

CountdownOfDoom::CountdownOfDoom(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : StatusSpell(mainMC, owner, ResourcePool::ImgSpellCountdownOfDoom, ResourcePool::ImgSpellCountdownOfDoomSmall,
                  characterID, powerMagic,
                  {.clip = ResourcePool::SpellCountdownOfDoom,
                   .sound = &SoundCollection::spellCountdownOfDoom,
                   .enteringLast = 139,
                   .side = Side::Opponents,
                   .operation = &Unit::countdownOfDoom}) {
  mana = 600;
  cooldown = 40;
  name = "COUNTDOWN OF DOOM";
  // The pieces join with no separator, so the spaces inside them are the layout; changing a word's
  // length shifts the rows after it.
  description = std::string("Death   itself  appears   in   the") + "battlefield,  condemning  all  the" +
                "enemy units to a sudden demise  in" + "the next " + spells::whole(DURATION) + " seconds.";
}
