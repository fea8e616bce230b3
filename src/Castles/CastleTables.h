#pragma once
// The tables behind the common castle: how each structure looks, what each
// upgrade line needs, the level's record of each unit kind, and the order in
// which a castle applies its free starting levels. Only the castle's own files
// read them, and the tests' small battlefield, whose castles take the same lines.
#include <cstddef>
#include <memory>

#include "Buildings/ResourceBuilding.h"
#include "Buildings/TurretBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "Castles/Castle.h"
#include "Engine/ResourcePool.h"
#include "LevelDatas/LevelData.h"

namespace castle_tables {

using L = LevelData;
using R = ResourcePool;

// The entry of a table whose `key` is `id`, or null when none is.
template <class Entry, std::size_t N, class Key>
const Entry* entryOf(const Entry (&table)[N], Key Entry::*key, unsigned id) {
  for (const Entry& entry : table) {
    if (entry.*key == id) return &entry;
  }
  return nullptr;
}

// Every building's picture and menu icon: offsets from its anchor, frame size.
struct Look {
  const PictureAsset& picture;
  double x, y;
  int width, height;
};
constexpr Look kMenuIcon(const PictureAsset& picture) { return {picture, -90, -55, 180, 110}; }
inline constexpr Look kCastleLook{R::ImgCastillo, -54, -86, 118, 91};
inline constexpr Look kTurretLook{R::ImgTurret, -18, -63, 36, 63};

// The castle's other structures, in the order they are made.
struct ResourceSite {
  std::unique_ptr<ResourceBuilding> Castle::*building;
  ResourceBuildingDefinition LevelData::*definition;
  Look look;
  const PictureAsset& icon;
};
inline const ResourceSite kResourceSites[] = {
    {&Castle::farm, &L::farmDefinition, {R::ImgFarm, -33, -45, 75, 43}, R::ImgMenuUpgradeFarm},
    {&Castle::lumbermill, &L::lumbermillDefinition, {R::ImgLumbermill, -33, -45, 75, 46}, R::ImgMenuUpgradeLumbermill},
    {&Castle::foundry, &L::foundryDefinition, {R::ImgFoundry, -33, -45, 75, 48}, R::ImgMenuUpgradeFoundry},
};
struct UnitSite {
  std::unique_ptr<UnitBuilding> Castle::*building;
  BuildingDefinition LevelData::*definition;
  Look look;
  const PictureAsset& icon;
};
inline const UnitSite kUnitSites[] = {
    {&Castle::barrack, &L::barrackDefinition, {R::ImgBarrack, -32, -45, 59, 46}, R::ImgMenuUpgradeBarrack},
    {&Castle::archery, &L::archeryDefinition, {R::ImgArchery, -49, -50, 83, 44}, R::ImgMenuUpgradeArchery},
    {&Castle::stable, &L::stableDefinition, {R::ImgStable, -49, -50, 98, 53}, R::ImgMenuUpgradeStable},
    {&Castle::workshop, &L::workshopDefinition, {R::ImgWorkshop, -49, -50, 83, 44}, R::ImgMenuUpgradeWorkshop},
};
struct TurretSite {
  std::unique_ptr<TurretBuilding> Castle::*turret;
  BuildingDefinition LevelData::*definition;
};
inline const TurretSite kTurretSites[] = {{&Castle::turret1, &L::turret1Definition},
                                          {&Castle::turret2, &L::turret2Definition},
                                          {&Castle::turret3, &L::turret3Definition}};

// The fourteen upgrade lines in the order they are made, with the unit building
// and its level that each needs.
struct UpgradeRule {
  Castle::UpgradeId id;
  std::unique_ptr<Upgrade> CastleBase::*line;
  UpgradeDefinition LevelData::*definition;
  const PictureAsset& picture;
  L::BuildingId building;
  int buildingLevel;  // strictly above this
};
inline constexpr UpgradeRule kUpgradeRules[] = {
    {Castle::UPGRADE_WARRIOR_1, &CastleBase::upgradeWarriorDamage, &L::upgradeWarriorDamageDefinition,
     R::ImgUpgradeWarriorDamage, L::BUILDING_BARRACK, 0},
    {Castle::UPGRADE_WARRIOR_2, &CastleBase::upgradeWarriorHP, &L::upgradeWarriorHPDefinition, R::ImgUpgradeWarriorLife,
     L::BUILDING_BARRACK, 0},
    {Castle::UPGRADE_GOLEM_1, &CastleBase::upgradeGolemDamage, &L::upgradeGolemDamageDefinition,
     R::ImgUpgradeGolemDamage, L::BUILDING_BARRACK, 1},
    {Castle::UPGRADE_GOLEM_2, &CastleBase::upgradeGolemSpeed, &L::upgradeGolemSpeedDefinition, R::ImgUpgradeGolemSpeed,
     L::BUILDING_BARRACK, 1},
    {Castle::UPGRADE_ARCHER_1, &CastleBase::upgradeArcherRange, &L::upgradeArcherRangeDefinition,
     R::ImgUpgradeArcherRange, L::BUILDING_ARCHERY, 0},
    {Castle::UPGRADE_ARCHER_2, &CastleBase::upgradeArcherSpeed, &L::upgradeArcherSpeedDefinition,
     R::ImgUpgradeArcherSpeed, L::BUILDING_ARCHERY, 0},
    {Castle::UPGRADE_BALLISTA_1, &CastleBase::upgradeBallistaAttackSpeed, &L::upgradeBallistaAttackSpeedDefinition,
     R::ImgUpgradeBallistaAttackSpeed, L::BUILDING_WORKSHOP, 0},
    {Castle::UPGRADE_BALLISTA_2, &CastleBase::upgradeBallistaHP, &L::upgradeBallistaHPDefinition,
     R::ImgUpgradeBallistaLife, L::BUILDING_WORKSHOP, 0},
    {Castle::UPGRADE_CROSSBOWMAN_1, &CastleBase::upgradeCrossbowManAttackSpeed,
     &L::upgradeCrossbowManAttackSpeedDefinition, R::ImgUpgradeCrossbowManAttackSpeed, L::BUILDING_ARCHERY, 1},
    {Castle::UPGRADE_CROSSBOWMAN_2, &CastleBase::upgradeCrossbowManHP, &L::upgradeCrossbowManHPDefinition,
     R::ImgUpgradeCrossbowManLife, L::BUILDING_ARCHERY, 1},
    {Castle::UPGRADE_ELEPHANTRIDER_1, &CastleBase::upgradeElephantRiderDamage, &L::upgradeElephantRiderDamageDefinition,
     R::ImgUpgradeElephantRiderDamage, L::BUILDING_STABLE, 1},
    {Castle::UPGRADE_ELEPHANTRIDER_2, &CastleBase::upgradeElephantRiderHP, &L::upgradeElephantRiderHPDefinition,
     R::ImgUpgradeElephantRiderLife, L::BUILDING_STABLE, 1},
    {Castle::UPGRADE_HORSERIDER_1, &CastleBase::upgradeHorseRiderDamage, &L::upgradeHorseRiderDamageDefinition,
     R::ImgUpgradeHorseRiderDamage, L::BUILDING_STABLE, 0},
    {Castle::UPGRADE_HORSERIDER_2, &CastleBase::upgradeHorseRiderSpeed, &L::upgradeHorseRiderSpeedDefinition,
     R::ImgUpgradeHorseRiderSpeed, L::BUILDING_STABLE, 0},
};

inline const UpgradeRule* lineOf(unsigned id) { return entryOf(kUpgradeRules, &UpgradeRule::id, id); }

// The unit kinds and the level's record of each.
struct UnitKind {
  L::UnitId id;
  UnitDefinition LevelData::*definition;
};
inline constexpr UnitKind kUnitKinds[] = {
    {L::UNIT_VILLAGER, &L::villagerDefinition},     {L::UNIT_WARRIOR, &L::warriorDefinition},
    {L::UNIT_GOLEM, &L::golemDefinition},           {L::UNIT_BALLISTA, &L::ballistaDefinition},
    {L::UNIT_HORSERIDER, &L::horseRiderDefinition}, {L::UNIT_ELEPHANTRIDER, &L::elephantRiderDefinition},
    {L::UNIT_ARCHER, &L::archerDefinition},         {L::UNIT_CROSSBOWMAN, &L::crossbowManDefinition},
};

inline const UnitKind* kindOf(unsigned id) { return entryOf(kUnitKinds, &UnitKind::id, id); }

// The starting counts, in the order a castle applies them: every building
// before the upgrade lines, so that each line finds its building.
using Counts = LevelData::StartingCounts;
struct StartingCount {
  int Counts::*count;
  unsigned id;
};
inline constexpr StartingCount kStartingCounts[] = {
    {&Counts::castle, L::BUILDING_CASTLE},
    {&Counts::farm, L::BUILDING_FARM},
    {&Counts::lumbermill, L::BUILDING_LUMBERMILL},
    {&Counts::foundry, L::BUILDING_FOUNDRY},
    {&Counts::barrack, L::BUILDING_BARRACK},
    {&Counts::archery, L::BUILDING_ARCHERY},
    {&Counts::stable, L::BUILDING_STABLE},
    {&Counts::workshop, L::BUILDING_WORKSHOP},
    {&Counts::turret1, L::BUILDING_TURRET1},
    {&Counts::turret2, L::BUILDING_TURRET2},
    {&Counts::turret3, L::BUILDING_TURRET3},
    {&Counts::upgradeWarriorDamage, Castle::UPGRADE_WARRIOR_1},
    {&Counts::upgradeWarriorHP, Castle::UPGRADE_WARRIOR_2},
    {&Counts::upgradeGolemDamage, Castle::UPGRADE_GOLEM_1},
    {&Counts::upgradeGolemSpeed, Castle::UPGRADE_GOLEM_2},
    {&Counts::upgradeArcherRange, Castle::UPGRADE_ARCHER_1},
    {&Counts::upgradeArcherSpeed, Castle::UPGRADE_ARCHER_2},
    {&Counts::upgradeBallistaAttackSpeed, Castle::UPGRADE_BALLISTA_1},
    {&Counts::upgradeBallistaHP, Castle::UPGRADE_BALLISTA_2},
    {&Counts::upgradeCrossbowManAttackSpeed, Castle::UPGRADE_CROSSBOWMAN_1},
    {&Counts::upgradeCrossbowManHP, Castle::UPGRADE_CROSSBOWMAN_2},
    {&Counts::upgradeHorseRiderDamage, Castle::UPGRADE_HORSERIDER_1},
    {&Counts::upgradeHorseRiderSpeed, Castle::UPGRADE_HORSERIDER_2},
    {&Counts::upgradeElephantRiderDamage, Castle::UPGRADE_ELEPHANTRIDER_1},
    {&Counts::upgradeElephantRiderHP, Castle::UPGRADE_ELEPHANTRIDER_2},
};

}  // namespace castle_tables
