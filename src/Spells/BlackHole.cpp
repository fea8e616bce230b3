/*
 * Drags units of both sides towards one point and kills those that reach it. TickSpell repeats the
 * callback given by the constructor, and each run makes one pull on each side's list.
 */
#include "Spells/BlackHole.h"

#include "Engine/Defines.h"
#include "Units/Unit.h"

namespace {

const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellBlackHole,
    .sound = &SoundCollection::spellBlackHole,
    .animations = {{"standby", {{0, 0}}, 60}},
};

// 120 pulls of one frame each, at 30 frames a second.
constexpr TickSpell::Ticks kTicks{.frameStart = 10, .frameEnd = 130, .ticksDivision = 1, .tickRate = 30};

}  // namespace

BlackHole::BlackHole(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TickSpell(mainMC, owner, ResourcePool::ImgSpellBlackHole, ResourcePool::ImgSpellBlackHoleSmall, characterID,
                powerMagic, kClip, kTicks, [this] {
                  // The computer's units first, whoever casts.
                  doEffect(Defines::enemies);
                  doEffect(Defines::allies);
                }) {
  mana = 250;
  cooldown = 30;
  name = "BLACK HOLE";
  description = std::string("Creates the nefarious Black  Hole,") + "which absorbs and  instantly kills" +
                "any  unit,  ally  or  enemy,  that" + "dares   to  be  nearby   it.   The" +
                "absorbed  units cannot be  revived" + "by any mean.";
}

void BlackHole::doEffect(std::vector<SpriteBasic*>* units) {
  forEachLiveUnit(units, [](Unit& unit) {
    // Only x decides who is caught; height plays no part until the test for the hole.
    if (unit.x() < AREA_CENTER_START || unit.x() > AREA_CENTER_END) return;
    // The centre is x 406, y 265.5. A unit at x 240 moves a quarter of 166, to 281.5, and the gap
    // shrinks to three quarters with each pull. Left to the pull alone, it passes x 381 on the
    // seventh.
    unit.setX(unit.x() + (centerPointX - unit.x()) / unitEasingDivision);
    unit.setY(unit.y() + (centerPointY - unit.y()) / unitEasingDivision);
    const bool inTheHole = unit.x() >= AREA_DEATH_START_X && unit.x() <= AREA_DEATH_END_X &&
                           unit.y() >= AREA_DEATH_START_Y && unit.y() <= AREA_DEATH_END_Y;
    if (inTheHole) unit.kill(true);
  });
}
