/*
 * Plays a clip in seven beats and touches the opponents only in the last. The constructor ties
 * each beat to an animation of kClip by name, and the base steps through them. The leaving beat
 * calls doEffect(), which hurts each live unit and then slows it.
 */
#include "Spells/GaiaFury.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

// The runs follow on without gaps: up to 84, ten frames for each quake, then 135 to the end. The
// beats refer to these names, so rename both together.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellGaiaFury,
    .sound = &SoundCollection::spellGaiaFury,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 84}}, 60},
                   {"quake1", {{85, 94}}, 60},
                   {"quake2", {{95, 104}}, 60},
                   {"quake3", {{105, 114}}, 60},
                   {"quake4", {{115, 124}}, 60},
                   {"quake5", {{125, 134}}, 60},
                   {"leaving", {{135, TimelineSpell::kLastFrame}}, 60}},
};

}  // namespace

GaiaFury::GaiaFury(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellGaiaFury, ResourcePool::ImgSpellGaiaFurySmall, characterID,
                    powerMagic, kClip) {
  mana = 600;
  cooldown = 50;
  name = "GAIA'S FURY";
  description = std::string("Summons Gaia, who uses giant roots") + "to attack all enemy units, dealing" + "a " +
                spells::whole(DAMAGE_PERCENT * 100) + "% damage from their TOTAL  HP," + "plus  " +
                spells::whole(DAMAGE_FLAT) + "  damage.  It  also  makes" + "their  movement  speed " +
                spells::whole((1 - SLOW_DEBUFF) * 100) + "%  slower" + "for 20 seconds.";
  // Five bursts, each shaking harder; the roots strike as they sink.
  beats = {{"entering"},
           {"quake1", {5, 0.001}},
           {"quake2", {7, 0.001}},
           {"quake3", {10, 0.001}},
           {"quake4", {14, 0.001}},
           {"quake5", {20, 0.001}},
           {"leaving", {}, [this] { doEffect(opponents()); }}};
}

void GaiaFury::doEffect(std::vector<SpriteBasic*>* opponents) {
  forEachLiveUnit(opponents, [](Unit& unit) {
    // Both parts form one hit: at 200 health it is 200 * 0.3 + 70 = 130, and at 100 it is 100, all
    // the unit has.
    unit.hurt(unit.health() * DAMAGE_PERCENT + DAMAGE_FLAT);
    // The hit may have killed the unit, so it is tested again before the slow.
    if (liveUnit(&unit)) unit.gaiaFury(true);
  });
}
