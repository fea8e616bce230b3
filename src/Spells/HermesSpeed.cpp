/*
 * Configures a StatusSpell that applies Unit::hermesSpeed to the caster's own units, and builds
 * the help text from the constants the unit reads.
 */
#include "Spells/HermesSpeed.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

HermesSpeed::HermesSpeed(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : StatusSpell(mainMC, owner, ResourcePool::ImgSpellHermesSpeed, ResourcePool::ImgSpellHermesSpeedSmall, characterID,
                  powerMagic,
                  {.clip = ResourcePool::SpellHermesSpeed,
                   .sound = &SoundCollection::spellHermesSpeed,
                   .enteringLast = 44,
                   .side = Side::Caster,
                   .operation = &Unit::hermesSpeed,
                   .idle = "leaving"}) {
  mana = 100;
  cooldown = 15;
  // The 800 in the text comes from an ATTACK_SPEED_BUFF of 0.3: (1 - 0.3 + 0.1) * 1000. A smaller
  // value raises that figure, whereas a larger MOVEMENT_SPEED_BUFF raises its own.
  name = "HERMES SPEED";
  // The attack figure is worked out in doubles (799.99...) and then rounded: 800.
  description = std::string("Calls the  messenger  of  the gods") + "granting  " +
                spells::whole((1 - ATTACK_SPEED_BUFF + 0.1) * 1000) + "%  attack  speed  and" +
                spells::whole(MOVEMENT_SPEED_BUFF * 100) + "% movement  speed for " + spells::whole(DURATION) +
                " seconds" + "to ally units.";
}
