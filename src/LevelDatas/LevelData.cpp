#include "LevelDatas/LevelData.h"

#include <utility>

namespace {

constexpr std::uint32_t FOOD = UpgradeDefinition::FOOD;
constexpr std::uint32_t WOOD = UpgradeDefinition::WOOD;
constexpr std::uint32_t MINERAL = UpgradeDefinition::MINERAL;

// An upgrade line has two levels to buy and is paid in one resource only; the
// other two price arrays hold zeros.
UpgradeDefinition upgradeLine(std::uint32_t resource, const std::vector<int>& price, std::vector<double> buff) {
  const std::vector<int> none(price.size(), 0);
  return {{resource == FOOD ? price : none, resource == WOOD ? price : none, resource == MINERAL ? price : none, 3},
          std::move(buff),
          resource};
}

}  // namespace

// The balance of the game. Prices are for going from one level to the next; stats
// are given for every level from 0 on.
// clang-format off
LevelData::LevelData()
    // Unit kinds: population, training cooldown in seconds, then the price of one unit.
    //                        id                population  cooldown  food  wood  mineral
    : villagerDefinition     {"Villager",       1,          2,        15,   0,    0},
      warriorDefinition      {"Warrior",        1,          2.5,      25,   0,    10},
      archerDefinition       {"Archer",         1,          2,        15,   10,   0},
      horseRiderDefinition   {"Horserider",     2,          5,        50,   0,    10},
      crossbowManDefinition  {"Crossbow Man",   2,          4,        50,   0,    40},
      ballistaDefinition     {"Ballista",       2,          7.5,      0,    60,   60},
      elephantRiderDefinition{"Elephant Rider", 3,          10,       90,   0,    75},
      golemDefinition        {"Golem",          3,          15,       90,   75,   0},

      // The castle, levels 0 to 4; it starts at level 1.
      castleDefinition{{/* food price      */ {0, 50, 125, 250},
                        /* wood price      */ {0, 50, 125, 250},
                        /* mineral price   */ {0, 50, 125, 250},
                        /* upgradeLimit    */ 5},
                       /* populationLimit */ {0, 10, 20, 30, 40},
                       /* hp              */ {0, 2000, 3000, 4000, 5000},
                       /* manaRegen       */ {0, 1, 1, 2, 2},
                       /* manaTick        */ {0, 0.25, 0.2, 0.15, 0.1},
                       /* manaLimit       */ {0, 1000, 1000, 1000, 1000}},

      // Production buildings, levels 0 to 3.
      //                     food price       wood price     mineral price limit  resourceTick        resourceQuantity
      farmDefinition       {{{25, 75, 150},  {0, 25, 50},   {0, 25, 50},  4},    {0, 0.9, 0.8, 0.7}, {0, 3, 4, 6}},
      lumbermillDefinition {{{25, 50, 100},  {0, 50, 100},  {0, 25, 50},  4},    {0, 1, 0.9, 0.8},   {0, 2, 3, 4}},
      foundryDefinition    {{{50, 100, 150}, {0, 25, 50},   {0, 50, 100}, 4},    {0, 1, 0.9, 0.8},   {0, 2, 3, 4}},

      // Unit buildings and turrets.
      //                    food price  wood price  mineral price  limit
      barrackDefinition    {{50, 100},  {0, 75},    {25, 100},     3},
      archeryDefinition    {{25, 100},  {50, 100},  {0, 50},       3},
      stableDefinition     {{50, 100},  {50, 100},  {50, 100},     3},
      workshopDefinition   {{75},       {75},       {75},          2},
      turret1Definition    {{50},       {50},       {50},          2},
      turret2Definition    {{75},       {75},       {75},          2},
      turret3Definition    {{100},      {100},      {100},         2},

      // Unit upgrade lines, levels 0 to 2. The bonus is added to the unit's stat, but
      // the attack-speed lines are factors on the attack interval, so they start at 1.
      //                                                  paid in   price      bonus
      upgradeWarriorDamageDefinition         (upgradeLine(MINERAL,  {25, 50},  {0, 5, 10})),
      upgradeWarriorHPDefinition             (upgradeLine(FOOD,     {20, 40},  {0, 10, 20})),
      upgradeGolemDamageDefinition           (upgradeLine(MINERAL,  {40, 80},  {0, 30, 60})),
      upgradeGolemSpeedDefinition            (upgradeLine(WOOD,     {30, 60},  {0, 10, 20})),
      upgradeArcherRangeDefinition           (upgradeLine(WOOD,     {20, 40},  {0, 10, 20})),
      upgradeArcherSpeedDefinition           (upgradeLine(WOOD,     {20, 35},  {0, 5, 10})),
      upgradeBallistaAttackSpeedDefinition   (upgradeLine(MINERAL,  {40, 80},  {1, 0.8, 0.6})),
      upgradeBallistaHPDefinition            (upgradeLine(FOOD,     {30, 60},  {0, 30, 60})),
      upgradeCrossbowManAttackSpeedDefinition(upgradeLine(MINERAL,  {30, 60},  {1, 0.85, 0.7})),
      upgradeCrossbowManHPDefinition         (upgradeLine(FOOD,     {30, 60},  {0, 20, 40})),
      upgradeElephantRiderDamageDefinition   (upgradeLine(MINERAL,  {40, 80},  {0, 15, 30})),
      upgradeElephantRiderHPDefinition       (upgradeLine(FOOD,     {50, 100}, {0, 50, 100})),
      upgradeHorseRiderDamageDefinition      (upgradeLine(MINERAL,  {30, 60},  {0, 10, 20})),
      upgradeHorseRiderSpeedDefinition       (upgradeLine(WOOD,     {40, 80},  {0, 20, 40})) {}
// clang-format on

void LevelData::setUp(const Setup& setup) {
  LEVEL_ID = setup.levelId;
  background = setup.background;
  enemyCharacter = setup.enemyCharacter;
  enemySpell1 = setup.enemySpell1;
  enemySpell2 = setup.enemySpell2;
  allyStock = setup.allyStock;
  enemyStock = setup.enemyStock;
  allyStart = setup.allyStart;
  enemyStart = setup.enemyStart;
  const UpgradeLimits& limits = setup.upgradeLimits;
  castleDefinition.upgradeLimit = limits.castle;
  farmDefinition.upgradeLimit = limits.farm;
  lumbermillDefinition.upgradeLimit = limits.lumbermill;
  foundryDefinition.upgradeLimit = limits.foundry;
  barrackDefinition.upgradeLimit = limits.barrack;
  archeryDefinition.upgradeLimit = limits.archery;
  stableDefinition.upgradeLimit = limits.stable;
  workshopDefinition.upgradeLimit = limits.workshop;
  turret1Definition.upgradeLimit = limits.turret1;
  turret2Definition.upgradeLimit = limits.turret2;
  turret3Definition.upgradeLimit = limits.turret3;
  for (UpgradeDefinition* line :
       {&upgradeWarriorDamageDefinition, &upgradeWarriorHPDefinition, &upgradeGolemDamageDefinition,
        &upgradeGolemSpeedDefinition, &upgradeArcherRangeDefinition, &upgradeArcherSpeedDefinition,
        &upgradeBallistaAttackSpeedDefinition, &upgradeBallistaHPDefinition, &upgradeCrossbowManAttackSpeedDefinition,
        &upgradeCrossbowManHPDefinition, &upgradeElephantRiderDamageDefinition, &upgradeElephantRiderHPDefinition,
        &upgradeHorseRiderDamageDefinition, &upgradeHorseRiderSpeedDefinition}) {
    line->upgradeLimit = limits.upgrades;
  }
}
