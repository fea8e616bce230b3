#pragma once
// One unit upgrade line, a leveled structure of its own. It is paid in a single
// resource; buffObtained is the bonus at each level: an amount added to the unit's
// stat, or for the attack-speed lines a factor on its attack interval.
#include <cstdint>
#include <vector>

#include "LevelDatas/Definitions/BuildingDefinition.h"

struct UpgradeDefinition : BuildingDefinition {
  // The paying resource; the number is also the frame of its icon in the build menu.
  static constexpr std::uint32_t FOOD = 0;
  static constexpr std::uint32_t WOOD = 1;
  static constexpr std::uint32_t MINERAL = 2;

  std::vector<double> buffObtained;
  std::uint32_t resource;
};
