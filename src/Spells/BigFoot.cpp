/*
 * Runs three stomps on one timeline and hurts the opponents in a different band of x after each.
 * The constructor picks the order of the bands from the owner, and the beats pass them to
 * doEffect.
 */
#include "Spells/BigFoot.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

// Each stomp hovers three times over the same eight frames before it lands.
// It rests hidden on its last frames.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellBigFoot,
    .sound = &SoundCollection::spellBigFoot,
    .animations = {{"stomp1", {{0, 13}, {14, 21, 3}, {22, 25}}, 60},
                   {"stomp2", {{26, 39}, {40, 47, 3}, {48, 51}}, 60},
                   {"stomp3", {{52, 65}, {66, 73, 3}, {74, 76}}, 60},
                   {"leaving", {{77, TimelineSpell::kLastFrame}}, 60}},
    .idle = "leaving",
};

// Shared by the three landings, so they shake alike.
constexpr TimelineSpell::Shake kStomp{10, 0.01};

}  // namespace

BigFoot::BigFoot(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellBigFoot, ResourcePool::ImgSpellBigFootSmall, characterID,
                    powerMagic, kClip) {
  mana = 600;
  cooldown = 40;
  name = "BIG FOOT";
  description = std::string("A giant's foot pierce the  heavens") + "and repeatedly stomps on the enemy" +
                "army, dealing  " + spells::whole(DAMAGE_FLAT) + "  damage  to  the" +
                "enemy  units each time it  reaches" + "them.";
  // An ally's second hit covers 145 to 363 and the third 435 to 650; for the other side these two
  // swap. The centre always comes first.
  const bool ally = owner == EntitySprite::ALLY;
  const double nearStart = ally ? AREA_LEFT_START : AREA_RIGHT_START;
  const double nearEnd = ally ? AREA_LEFT_END : AREA_RIGHT_END;
  const double farStart = ally ? AREA_RIGHT_START : AREA_LEFT_START;
  const double farEnd = ally ? AREA_RIGHT_END : AREA_LEFT_END;
  // Each hit hangs on the animation after its stomp, when the foot has come down, so "stomp1"
  // carries neither shake nor damage.
  beats = {{"stomp1"},
           {"stomp2", kStomp, [this] { doEffect(opponents(), AREA_CENTER_START, AREA_CENTER_END); }},
           {"stomp3", kStomp, [this, nearStart, nearEnd] { doEffect(opponents(), nearStart, nearEnd); }},
           {"leaving", kStomp, [this, farStart, farEnd] { doEffect(opponents(), farStart, farEnd); }}};
}

void BigFoot::doEffect(std::vector<SpriteBasic*>* opponents, double left, double right) {
  forEachLiveUnit(opponents, [left, right](Unit& unit) {
    // A unit that stays at x 300 lies in both the left and the centre band and loses 95 twice, 190
    // in all.
    if (unit.x() >= left && unit.x() <= right) unit.hurt(DAMAGE_FLAT);
  });
}
