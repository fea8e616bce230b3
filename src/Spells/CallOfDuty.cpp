/*
 * Plays a trumpet clip and has the caster's castle produce a group of villagers partway through.
 * The beats carry the timing, and callVillagers works out the number from the castle's level at
 * that moment.
 */
#include "Spells/CallOfDuty.h"

#include "Spells/Description.h"
#include "Units/CastleBase.h"

namespace {

const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellCallOfDuty,
    .sound = &SoundCollection::spellCallOfDuty,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 29}}, 48},
                   {"playing", {{30, 52}}, 24},
                   {"leaving", {{53, TimelineSpell::kLastFrame}}, 48}},
};

}  // namespace

CallOfDuty::CallOfDuty(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellCallOfDuty, ResourcePool::ImgSpellCallOfDutySmall, characterID,
                    powerMagic, kClip) {
  mana = 500;
  cooldown = 60;
  name = "CALL OF DUTY";
  description = std::string("The  sound  of  the  war  trumpets") + "recruits    soldiers    instantly." + "Spawns " +
                spells::whole(UNITS_MINIMUM_QUANTITY) + " villagers and  upgrading" +
                "the castle increases the number of" + "recruited villagers by " +
                spells::whole(UNITS_INCREMENT_QUANTITY) + ".";
  // The villagers come with "playing", once the 30 frames of "entering" have run at 48 a second,
  // about 0.6 s. The empty braces leave that beat's shake at its default.
  beats = {{"entering"}, {"playing", {}, [this] { callVillagers(); }}, {"leaving"}};
}

// Free, past the population limit and with the trumpets' aura; nothing can
// refuse them.
void CallOfDuty::callVillagers() {
  CastleBase* castle = casterCastle();
  // Without a castle there is nothing to recruit from, so the spell plays on with no effect.
  if (!castle) return;
  // Level 1 gives just the minimum; level 3 adds two increments.
  const int count = UNITS_MINIMUM_QUANTITY + UNITS_INCREMENT_QUANTITY * (castle->castleLevel() - 1);
  for (int i = 0; i < count; ++i) castle->buildVillager(owner, true, true, true);
}
