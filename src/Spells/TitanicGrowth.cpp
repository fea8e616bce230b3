/*
 * Plays a four-beat clip and, as the second beat starts, sets a flag on the caster's castle. No
 * unit is touched here; the spell only leaves the mark behind.
 */
#include "Spells/TitanicGrowth.h"

#include "Spells/Description.h"
#include "Units/CastleBase.h"
#include "Units/EntitySprite.h"

namespace {

// No idle is given, so the clip rests on the default "standby". The rates set the pace: "entering"
// takes 30 frames at 120 per second, a quarter second, and "waiting" 30 at 24, or 1.25 seconds.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellTitanicGrowth,
    .sound = &SoundCollection::spellTitanicGrowth,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 29}}, 120},
                   {"playing", {{30, 69}}, 60},
                   {"waiting", {{70, 99}}, 24},
                   {"leaving", {{100, TimelineSpell::kLastFrame}}, 120}},
};

}  // namespace

TitanicGrowth::TitanicGrowth(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellTitanicGrowth, ResourcePool::ImgSpellTitanicGrowthSmall,
                    characterID, powerMagic, kClip) {
  mana = 750;
  cooldown = 60;
  name = "TITANIC GROWTH";
  // The multiplier is shown as a gain: 1.5 would read as 50%.
  description = std::string("Summons  magic to  create a  giant") + "unit. The next unit to be  created" +
                "will be twice as big. Melee  units" + "have  a  better  range of  vision." +
                "Increases  the following stats  by" + spells::whole((GROWTH_STATS - 1) * 100) +
                "%:  max  hp,  current  hp   and" + "damage,   until   that   unit   is" + "destroyed.";
  beats = {{"entering"},
           {"playing",
            {},
            [this] {
              CastleBase* castle = casterCastle();
              if (!castle) return;
              castle->titanicGrowth = true;
              // `this->` is needed because plain `owner` would mean the constructor's parameter,
              // which the callback does not capture.
              if (this->owner == EntitySprite::ALLY) castle->showTitanicGuide();
            }},
           {"waiting"},
           {"leaving"}};
}
