#include "Spells/Vampirism.h"

#include <algorithm>

#include "Engine/Defines.h"
#include "Spells/Description.h"
#include "Units/Unit.h"

namespace {

// It rests hidden on its last frames.
const TimelineSpell::EffectClip kClip{
    .asset = ResourcePool::SpellVampirism,
    .sound = &SoundCollection::spellVampirism,
    .animations = {{"standby", {{0, 0}}, 60},
                   {"entering", {{0, 133}}, 75},
                   {"leaving", {{134, TimelineSpell::kLastFrame}}, 75}},
    .idle = "leaving",
};

}  // namespace

Vampirism::Vampirism(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : TimelineSpell(mainMC, owner, ResourcePool::ImgSpellVampirism, ResourcePool::ImgSpellVampirismSmall, characterID,
                    powerMagic, kClip) {
  mana = 100;
  cooldown = 25;
  name = "VAMPIRISM";
  description = std::string("Drains  the  life  of  all  units,") + "enemies  and allies, absorving  " +
                spells::whole(DAMAGE_FLAT) + "hp from each unit and giving  them" + "to the ally castle.";
  // The computer's units first, whoever casts.
  beats = {{"entering"}, {"leaving", {}, [this] {
                            doEffect(Defines::enemies);
                            doEffect(Defines::allies);
                            if (CastleBase* castle = casterCastle()) castle->updateBarValues();
                          }}};
}

bool Vampirism::cast(bool skipResources) {
  if (!canCast(skipResources)) return false;
  stealedAmount = 0;
  return TimelineSpell::cast(skipResources);
}

// The castle gains what the unit had before the bite, so Iron Skin lowers
// what the unit loses, not what the castle gains.
void Vampirism::doEffect(std::vector<SpriteBasic*>* units) {
  CastleBase* castle = casterCastle();
  forEachLiveUnit(units, [this, castle](Unit& unit) {
    stealedAmount = std::min(unit.health(), DAMAGE_FLAT);
    if (castle && castle->health() > 0) {
      castle->setHealth(castle->health() + stealedAmount);
      castle->setFires();
    }
    unit.hurt(DAMAGE_FLAT);
  });
}
