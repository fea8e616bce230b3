/*
 * Builds a spell out of data: a clip of named animations, and beats that name them in playing
 * order. Only the last beat carries a callback, which hands the caster's side to doEffect, so the
 * dead rise with the closing beat and not when the spell is built.
 */
#include "Spells/ZombieLand.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellZombieland,
    .sound = &SoundCollection::spellZombieLand,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 19}}, 60},
                   {"quake1", {{20, 39}}, 60},
                   {"quake2", {{40, 54}}, 60},
                   {"leaving", {{55, TimelineSpell::kLastFrame}}, 60}},
};

constexpr TimelineSpell::Shake kTremor{20, 0.001};

}  // namespace

ZombieLand::ZombieLand(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellZombieLand, ResourcePool::ImgSpellZombieLandSmall, characterID,
                    powerMagic, kClip) {
  mana = 750;
  cooldown = 60;
  name = "ZOMBIELAND";
  // The percentage comes from the constant that doEffect passes to resurrect, 0.6 * 100 = 60, so
  // text and effect change together.
  description = std::string("Uses  black  magic  to  rise   the") + "fallen  ones  from their   graves." +
                "Revives  the  buried  ally   units" + "with " + spells::whole(REVIVE_HP_PERCENT * 100) +
                "% of their total HP.";
  beats = {
      {"entering"}, {"quake1", kTremor}, {"quake2", kTremor}, {"leaving", kTremor, [this] { doEffect(ownSide()); }}};
}

void ZombieLand::doEffect(std::vector<SpriteBasic*>* units) {
  forEachFallenUnit(units, [](Unit& unit) { unit.resurect(REVIVE_HP_PERCENT); });
}
