/*
 * Configures a StatusSpell that applies Unit::stunControl to the opponents, with a cooldown tied
 * to the length of the effect.
 */
#include "Spells/Freeze.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

Freeze::Freeze(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : StatusSpell(mainMC, owner, ResourcePool::ImgSpellStunControl, ResourcePool::ImgSpellStunControlSmall, characterID,
                  powerMagic,
                  {.clip = ResourcePool::SpellFreeze,
                   .sound = &SoundCollection::spellFreeze,
                   .enteringLast = 119,
                   .side = Side::Opponents,
                   .operation = &Unit::stunControl}) {
  mana = 200;
  // Adding DURATION keeps the cooldown ten seconds longer than the freeze, so a longer freeze also
  // lengthens the wait.
  cooldown = 10 + DURATION;
  name = "FREEZE";
  description = std::string("Creates a Storm  freezing all  the") + "enemies   in  the    battleground," +
                "making them unable to move for  " + spells::whole(DURATION) + "seconds.";
}
