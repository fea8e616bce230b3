/*
 * Plays a chain of ever closer quakes and hurts the opponents once, on the last beat. The
 * constructor hands the clip and the beats to TimelineSpell, whose timeline reaches doEffect
 * through the stored callback.
 */
#include "Spells/Armageddon.h"

#include "Engine/CustomMovieClip.h"
#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

// Frames 0 to 179 come before "leaving", which at 60 a second makes the 3 s before the strike.
// "quake5" has 60 frames where the other quakes have 20.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellArmageddon,
    .sound = &SoundCollection::spellArmaggedon,
    .animations = {{"entering", {{0, 19}}, 60},
                   {"quake1", {{20, 39}}, 60},
                   {"quake2", {{40, 59}}, 60},
                   {"quake3", {{60, 79}}, 60},
                   {"quake4", {{80, 99}}, 60},
                   {"quake5", {{100, 159}}, 60},
                   {"quake6", {{160, 179}}, 60},
                   {"leaving", {{180, TimelineSpell::kLastFrame}}, 60},
                   {"standby", {{0, 0}}, 60}},
};

}  // namespace

// Beat names must match the clip's animation names. The callback asks for the opponents when it
// runs, not when the spell is built.
Armageddon::Armageddon(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellArmageddon, ResourcePool::ImgSpellArmageddonSmall, characterID,
                    powerMagic, kClip) {
  mana = 750;
  cooldown = 60;
  name = "ARMAGEDDON";
  description = std::string("Calls  a  Meteor  that  hits   the") + "center of the battleground dealing" +
                "lethal  damage  to  nearby   enemy" + "units  and emits a shockwave  that" +
                "damages the survivors by " + spells::whole(DAMAGE_FLAT) + " HP.";
  // The meteor looms nearer with every shake and strikes about 3 s in.
  beats = {{"entering"},
           {"quake1", {10, 0.01}},
           {"quake2", {10, 0.015}},
           {"quake3", {10, 0.015}},
           {"quake4", {10, 0.015}},
           {"quake5", {10, 0.015}},
           {"quake6", {5, 0.025}},
           {"leaving", {10, 0.05}, [this] { doEffect(opponents()); }}};
}

void Armageddon::doEffect(std::vector<SpriteBasic*>* opponents) {
  forEachLiveUnit(opponents, [](Unit& unit) {
    // Units at x 266 and 533 take 99999; one at 534 takes 100.
    const bool underTheMeteor = unit.x() >= AREA_CENTER_START && unit.x() <= AREA_CENTER_END;
    unit.hurt(underTheMeteor ? LETHAL_DAMAGE : DAMAGE_FLAT);
  });
}

void Armageddon::finish() {
  TimelineSpell::finish();
  // Played after the base class has finished, so that "standby", frame 0, is the animation the
  // effect is left on.
  effect->play("standby");
}
