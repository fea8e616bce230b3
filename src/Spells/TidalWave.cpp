/*
 * Supplies the numbers and the tick callback for a wave, and leaves the cutting into ticks and
 * their timing to TickSpell.
 */
#include "Spells/TidalWave.h"

#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

// It rests hidden on its last frames.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellTidalWave,
    .sound = &SoundCollection::spellTidalWave,
    .animations = {},
    .idle = "leaving",
};

// 24 washes of five frames; each shakes the field.
constexpr TickSpell::Ticks kTicks{
    .frameStart = 10, .frameEnd = 130, .ticksDivision = 5, .tickRate = 60, .shake = {7, 0.001}};

}  // namespace

// The callback captures `this` before the object is complete, which works because the base
// constructor only stores it; it first runs during a cast.
TidalWave::TidalWave(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TickSpell(mainMC, owner, ResourcePool::ImgSpellTidalWave, ResourcePool::ImgSpellTidalWaveSmall, characterID,
                powerMagic, kClip, kTicks, [this] { doEffect(opponents()); }) {
  mana = 600;
  cooldown = 40;
  name = "TIDAL WAVE";
  // The total comes from the tick count: (130 - 10) / 5 = 24 ticks of 5 damage make 120.
  description = std::string("A  huge  wave  enters  the  arena,") + "devastating all the enemy units on" +
                "its  path, dealing " + spells::whole(totalTicks * DAMAGE_TICK) + " damage  and" +
                "dragging  them back to  their  own" + "castle.";
}

void TidalWave::doEffect(std::vector<SpriteBasic*>* units) {
  forEachLiveUnit(units, [](Unit& unit) {
    unit.resetCommand();
    unit.hurt(DAMAGE_TICK);
    // The step shrinks as the unit nears home: from x 600 with a start at 100, one wash gives 550
    // and the next 505.
    unit.setX(unit.x() + (unit.startingPositionX - unit.x()) / unitEasingDivision);
    unit.setY(unit.y() + (unit.startingPositionY - unit.y()) / unitEasingDivision);
  });
}
