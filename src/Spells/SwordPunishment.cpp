/*
 * Plays a three-beat clip and hurts the opponents as the last beat starts. The base class drives
 * the beats, while separate frame scripts on the clip write the log line and stop its timeline.
 */
#include "Spells/SwordPunishment.h"

#include "Spells/Description.h"
#include "Spells/SpellClips.h"
#include "Units/Unit.h"

namespace {

// It rests hidden on its last frames.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellSwordPunishment,
    .sound = &SoundCollection::spellSwordPunishment,
    .animations = {{"entering", {{0, 22}}, 60},
                   {"quake1", {{23, 36}}, 60},
                   {"leaving", {{37, TimelineSpell::kLastFrame}}, 60}},
    .idle = "leaving",
};

}  // namespace

SwordPunishment::SwordPunishment(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellSwordPunishment, ResourcePool::ImgSpellSwordPunishmentSmall,
                    characterID, powerMagic, kClip) {
  mana = 75;
  cooldown = 25;
  name = "SWORD PUNISHMENT";
  description = std::string("Casts a rain of  swords  over  the") + "battlefield, that reduces a " +
                spells::whole(DAMAGE_PERCENT * 100) + "% of" + "their  total hp, plus " + spells::whole(DAMAGE_FLAT) +
                " damage  to" + "all enemy units.";
  // The damage waits until "quake1" has played out, and comes with a second, weaker shake: 5 after
  // 7.
  beats = {{"entering"}, {"quake1", {7, 0.05}}, {"leaving", {5, 0.05}, [this] { doEffect(opponents()); }}};
  if (platform::Clip* clip = shownClip()) spells::attachSwordPunishmentScripts(*clip);
}

void SwordPunishment::doEffect(std::vector<SpriteBasic*>* opponents) {
  // A unit with 100 health is hurt for 100 * 0.25 + 5 = 30. The flat part matters for weak units:
  // at 4 health the amount is 6, more than the unit has.
  forEachLiveUnit(opponents, [](Unit& unit) { unit.hurt(unit.health() * DAMAGE_PERCENT + DAMAGE_FLAT); });
}
