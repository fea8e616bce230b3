/*
 * Plays a clip in three beats and deals all its damage in the last, first to the opponents and
 * then to the caster's own units. The beats name animations of kClip, so the names in both must
 * agree.
 */
#include "Spells/MeteorStorm.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellMeteorStorm,
    .sound = &SoundCollection::spellMeteorStorm,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 20}}, 50},
                   {"quake1", {{21, 44}}, 50},
                   {"leaving", {{45, TimelineSpell::kLastFrame}}, 50}},
};

}  // namespace

MeteorStorm::MeteorStorm(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellMeteorStorm, ResourcePool::ImgSpellMeteorStormSmall,
                    characterID, powerMagic, kClip) {
  mana = 700;
  cooldown = 40;
  name = "METEOR STORM";
  description = std::string("Creates  a Meteor  Storm  damaging") + "all enemy units on screen  for " +
                spells::whole(DAMAGE_PERCENT_ENEMY * 100) + "%" + "from   their  TOTAL  HP,  plus  " +
                spells::whole(DAMAGE_FLAT) + "damage,  but damages ally units by" +
                spells::whole(DAMAGE_PERCENT_ALLY * 100) + "% of their CURRENT HP.";
  // The side lists are fetched when the beat runs, not here, so units that joined since the spell
  // was made are hit too.
  beats = {{"entering"}, {"quake1", {7, 0.05}}, {"leaving", {7, 0.05}, [this] { doEffect(opponents(), ownSide()); }}};
}

void MeteorStorm::doEffect(std::vector<SpriteBasic*>* opponents, std::vector<SpriteBasic*>* ownSide) {
  // Earlier wounds do not soften this hit: a unit with a maximum of 400 takes 0.75 * 400 + 30 =
  // 330 even when nearly dead.
  forEachLiveUnit(opponents, [](Unit& unit) { unit.hurt(DAMAGE_PERCENT_ENEMY * unit.maxHealth() + DAMAGE_FLAT); });
  // A unit with 200 left is hit for 60, with no flat part.
  forEachLiveUnit(ownSide, [](Unit& unit) { unit.hurt(DAMAGE_PERCENT_ALLY * unit.health()); });
}
