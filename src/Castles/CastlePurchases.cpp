// The castle's purchases: the one buy test, the one raise behind every building
// and upgrade level, training, and the orders to the army.

#include "Buildings/CastleBuilding.h"
#include "Castles/Castle.h"
#include "Castles/CastleTables.h"
#include "Engine/Defines.h"
#include "Engine/GenericPooler.h"
#include "Platform/Services.h"
#include "Units/RisingNumber.h"
#include "Units/Unit.h"
#include "Units/UnitFactory.h"

using namespace castle_tables;

namespace {

// The castle-level tier of a unit building: the first level needs nothing
// beyond the starting castle, the second the castle level given here; a third
// could only be had free.
int secondLevelTier(unsigned id) { return id == L::BUILDING_ARCHERY ? 2 : 4; }

}  // namespace

template <class Structure>
bool Castle::pricesMet(const Structure& s) const {
  return food >= s.currentFoodRequirement() && wood >= s.currentWoodRequirement() &&
         mineral >= s.currentMineralRequirement();
}

bool Castle::canBuild(unsigned id, bool cheatResources, bool cheatPopulation) const {
  const bool free = cheatResources;
  if (const UnitKind* kind = kindOf(id)) {
    const UnitDefinition& d = levelData.*kind->definition;
    const bool paid = free || (food >= d.food && wood >= d.wood && mineral >= d.mineral);
    const bool room = (cheatPopulation && id == UNIT_VILLAGER) || population + d.population <= populationLimit();
    return paid && room;
  }
  if (const UpgradeRule* line = lineOf(id)) {
    const Upgrade& upgrade = *(this->*line->line);
    return upgrade.canUpgrade() && building(line->building)->currentUpgrade() > line->buildingLevel &&
           (free || pricesMet(upgrade));
  }
  const Building* b = building(id);
  if (!b || !b->canUpgrade() || !(free || pricesMet(*b))) return false;
  if (id != BUILDING_BARRACK && id != BUILDING_STABLE && id != BUILDING_ARCHERY) return true;
  const int level = b->currentUpgrade();
  return free || (level < 1 && castleLevel() >= 1) || (level < 2 && castleLevel() >= secondLevelTier(id));
}

void Castle::pay(int foodPrice, int woodPrice, int mineralPrice) {
  food -= foodPrice;
  wood -= woodPrice;
  mineral -= mineralPrice;
}

template <class Structure>
bool Castle::raiseLevel(Structure& s, unsigned id, bool cheat) {
  if (!canBuild(id, cheat)) return false;
  if (!cheat) pay(s.currentFoodRequirement(), s.currentWoodRequirement(), s.currentMineralRequirement());
  s.setCurrentUpgrade(s.currentUpgrade() + 1);
  return true;
}

bool Castle::raise(unsigned id, bool cheat) {
  if (Upgrade* line = upgradeLine(id)) return raiseLevel(*line, id, cheat);
  if (Building* b = building(id)) return raiseLevel(*b, id, cheat);
  return false;
}

bool Castle::purchase(unsigned id, bool cheat) { return id == BUILDING_CASTLE ? buildCastle(cheat) : raise(id, cheat); }

bool Castle::buildCastle(bool cheat) {
  if (!raise(BUILDING_CASTLE, cheat)) return false;
  castleLevelUp();
  return true;
}

// The castle keeps the damage it had: the new level adds its extra hit points
// to the health, and mana is not cut by a lower ceiling.
void Castle::castleLevelUp() {
  manaTick = castle->currentManaTick();
  manaIncrement = castle->currentManaIncrement();
  maxMana = castle->currentManaLimit();
  setFires();  // still with the old maximum, so the fires shown stay as they were
  const double gained = castle->currentHP() - maxHealth();
  setMaxHealth(castle->currentHP());
  setHealth(health() + gained);
}

bool Castle::trainUnit(unsigned unitId, unsigned side, bool cheatResources, bool cheatPopulation, bool codAura) {
  if (!canBuild(unitId, cheatResources, cheatPopulation)) return false;
  const UnitDefinition& d = *unitDefinition(unitId);
  addUnit(unitId, side, codAura);  // in the field before the price is taken
  if (!cheatResources) pay(d.food, d.wood, d.mineral);
  population += d.population;  // also for a free unit, and past the limit
  return true;
}

Unit* Castle::getUnit(unsigned unitId, unsigned side) {
  const bool ally = side == ALLY;
  GenericPooler* pool = ally ? Defines::poolerUnitAlly : Defines::poolerUnitEnemy;
  if (!pool) return nullptr;
  return recycleUnit(*pool, unitId, mainMC, ally ? ALLY : ENEMY, color);
}

Unit* Castle::addUnit(unsigned unitId, unsigned side, bool codAura) {
  Unit* unit = getUnit(unitId, side);
  if (!unit) return nullptr;
  unit->population = unitDefinition(unitId)->population;
  unit->init();
  initializeUnit(*unit);
  if (command == ATTACK_COMMAND) {
    unit->attack();
  } else if (command == DEFEND_COMMAND) {
    unit->defend();
  }
  if (codAura) unit->playCodBuff();
  if (titanicGrowth) {
    unit->titanicGrowth(true);
    titanicGrowth = false;
  }
  return unit;
}

void Castle::placeInLane(Unit& unit, double homeX, double goalX) const {
  const double top = Defines::TOP_SPAWN_LIMIT, band = Defines::BOT_SPAWN_LIMIT - Defines::TOP_SPAWN_LIMIT;
  unit.setX(homeX);
  unit.setY(top + platform::random01() * band);
  unit.setStartingPosition(unit.x(), unit.y());
  unit.setEndingPosition(goalX, top + platform::random01() * band);
}

void Castle::unitAttack(std::vector<SpriteBasic*>& units) {
  if (command == ATTACK_COMMAND) return;
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto* unit = dynamic_cast<Unit*>(units[i]);
    if (unit && unit->alive && unit->status != Unit::ATTACK) unit->attack();
  }
  command = ATTACK_COMMAND;
}

void Castle::unitDefend(std::vector<SpriteBasic*>& units) {
  if (command == DEFEND_COMMAND) return;
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto* unit = dynamic_cast<Unit*>(units[i]);
    if (unit && unit->alive && unit->status != Unit::DEFEND) unit->defend();
  }
  command = DEFEND_COMMAND;
}

void Castle::applyStartingCounts(const LevelData::StartingCounts& counts) {
  for (const StartingCount& entry : kStartingCounts) {
    for (int n = 0; n < counts.*entry.count; ++n) prebuild(entry.id);
  }
}

UpMovingText* Castle::getGreenText(const std::string& text) {
  return takeRisingNumber(Defines::poolerGreenText, mainMC, owner, R::ImgFontPressStart2PGreen, 4, text);
}

UpMovingText* Castle::getRedText(const std::string& text) {
  return takeRisingNumber(Defines::poolerRedText, mainMC, owner, R::ImgFontPressStart2PRed, 5, text);
}
