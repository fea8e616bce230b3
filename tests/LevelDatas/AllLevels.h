#pragma once
// The tutorial and the eight campaign levels, freshly made, in the order they are fought.
#include <memory>
#include <vector>

#include "LevelDatas/Levels.h"

inline std::vector<std::unique_ptr<LevelData>> allLevels() {
  std::vector<std::unique_ptr<LevelData>> levels;
  levels.push_back(std::make_unique<LevelDataTutorial>());
  levels.push_back(std::make_unique<LevelDataMagnus>());
  levels.push_back(std::make_unique<LevelDataPeterElf>());
  levels.push_back(std::make_unique<LevelDataDarkBlood>());
  levels.push_back(std::make_unique<LevelDataMagmaHearth>());
  levels.push_back(std::make_unique<LevelDataAnakynRock>());
  levels.push_back(std::make_unique<LevelDataSharkWaterfall>());
  levels.push_back(std::make_unique<LevelDataLouisJoker>());
  levels.push_back(std::make_unique<LevelDataAlexanderDevil>());
  return levels;
}
