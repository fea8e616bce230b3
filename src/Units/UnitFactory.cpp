/*
 * Turns a unit id into a pooled unit of the matching class. The id is known only at run time while
 * the pool needs the class as a template argument, so recycleUnit() bridges the two with a switch
 * and take() makes the one pool call they share. A new kind of unit needs its own case here.
 */
#include "Units/UnitFactory.h"

#include "Engine/Defines.h"
#include "LevelDatas/Identifiers.h"
#include "Platform/Services.h"
#include "Units/Archer.h"
#include "Units/Ballista.h"
#include "Units/CrossbowMan.h"
#include "Units/ElephantRider.h"
#include "Units/Golem.h"
#include "Units/HorseRider.h"
#include "Units/Villager.h"
#include "Units/Warrior.h"

namespace {

template <class Kind>
Unit* take(GenericPooler& pool, platform::Container* mainMC, unsigned owner, const platform::ColorTransform& color) {
  // An owner other than ALLY counts as the enemy side. The list is looked up on every call, so it
  // is the one in force at that moment.
  std::vector<SpriteBasic*>* side = owner == EntitySprite::ALLY ? Defines::allies : Defines::enemies;
  return pool.recycleOld<Kind>(mainMC, owner, color, {Defines::gameMC}, {Defines::entitiesGame, side},
                               {Defines::sortMe});
}

}  // namespace

Unit* recycleUnit(GenericPooler& pool, unsigned unitId, platform::Container* mainMC, unsigned owner,
                  const platform::ColorTransform& clothesColor) {
  using Id = LevelIdentifiers;
  switch (unitId) {
    case Id::UNIT_VILLAGER:
      return take<Villager>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_WARRIOR:
      return take<Warrior>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_GOLEM:
      return take<Golem>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_BALLISTA:
      return take<Ballista>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_HORSERIDER:
      return take<HorseRider>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_ELEPHANTRIDER:
      return take<ElephantRider>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_ARCHER:
      return take<Archer>(pool, mainMC, owner, clothesColor);
    case Id::UNIT_CROSSBOWMAN:
      return take<CrossbowMan>(pool, mainMC, owner, clothesColor);
    default:
      // An unknown id is logged and gives null, so callers must check the result.
      platform::log("class NULL");
      return nullptr;
  }
}
