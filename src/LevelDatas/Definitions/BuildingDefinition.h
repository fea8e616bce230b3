#pragma once
// The level tables of the castle's structures. A structure's level runs from 0
// (not built; the castle itself starts at 1) to upgradeLimit - 1, and it can be
// raised while its level is below upgradeLimit - 1, so a limit of 0 or 1 never
// allows a raise and 0 also keeps it out of the level. Entry k of a price array is
// the price of going from level k to k + 1; entry k of a stat array is the value
// at level k. Buildings keep the arrays by reference, so nothing writes into a
// record once its level has been made.
#include <vector>

struct BuildingDefinition {
  std::vector<int> foodRequirement;
  std::vector<int> woodRequirement;
  std::vector<int> mineralRequirement;
  int upgradeLimit;  // the number of levels, level 0 included
};

// The castle building: its level sets the population limit, the hit points and
// how mana comes in.
struct CastleBuildingDefinition : BuildingDefinition {
  std::vector<int> populationLimit;
  std::vector<int> hp;           // maximum hit points
  std::vector<int> manaRegen;    // mana gained per mana step
  std::vector<double> manaTick;  // seconds per mana step
  std::vector<int> manaLimit;    // the most mana the castle holds
};

// A farm, lumbermill or foundry: every resourceTick seconds it yields
// resourceQuantity of its resource. A tick of 0 (level 0) yields nothing.
struct ResourceBuildingDefinition : BuildingDefinition {
  std::vector<double> resourceTick;  // seconds
  std::vector<int> resourceQuantity;
};
