/*
 * Plays a clip and, in its leaving beat, locks the magic of the opposing castle; units are not
 * touched. The spell keeps no timer for the lock, only its own cooldown.
 */
#include "Spells/NullMagic.h"

#include "Spells/Description.h"
#include "Units/CastleBase.h"

namespace {

const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellNullMagic,
    .sound = &SoundCollection::spellNullMagic,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 79}}, 60},
                   {"leaving", {{80, TimelineSpell::kLastFrame}}, 60}},
};

}  // namespace

NullMagic::NullMagic(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellNullMagic, ResourcePool::ImgSpellNullMagicSmall, characterID,
                    powerMagic, kClip) {
  mana = 75;
  // With a DURATION of 10 this gives 20 seconds, ten more than the lock lasts.
  cooldown = 10 + DURATION;
  name = "NULL MAGIC";
  description = std::string("Temporally  shatters  the  enemy's") + "magic capacity, making them unable" +
                "to cast any spells for " + spells::whole(DURATION) + " seconds.";
  // The castle keeps the lock; one already locked ignores a second seal.
  beats = {{"entering"}, {"leaving", {}, [this] {
                            // The castle is looked up when the beat runs, and the test covers the
                            // null that opposingCastle() can give.
                            if (CastleBase* castle = opposingCastle()) castle->nullMagic(true);
                          }}};
}
