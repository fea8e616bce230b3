#pragma once
// The levels of a castle structure or an upgrade line: where it stands, what the
// next level costs and whether one more can be bought. The price arrays belong
// to the level's record and are only read here.
//
// Level 0 is "none"; the limit counts the levels with 0, so a structure can
// still rise while its level is below limit - 1. Everything is compared in
// signed numbers, so a limit of 0 never allows a raise and counts as complete.
#include <string>
#include <vector>

#include "Engine/SpriteBitmap.h"
#include "LevelDatas/Definitions/BuildingDefinition.h"

class LevelLadder {
 public:
  explicit LevelLadder(const BuildingDefinition& definition)
      : foodRequirement(&definition.foodRequirement),
        woodRequirement(&definition.woodRequirement),
        mineralRequirement(&definition.mineralRequirement),
        upgradeLimit(definition.upgradeLimit) {}

  int level() const { return level_; }
  // A level at or past the limit is refused; gives whether it was taken.
  bool setLevel(int value) {
    if (value < 0 || value >= upgradeLimit) return false;
    level_ = value;
    return true;
  }
  bool canUpgrade() const { return level_ < upgradeLimit - 1; }
  bool isFullUpgraded() const { return level_ >= upgradeLimit - 1; }

  // The price of the next level; 0 once there is none.
  int currentFoodRequirement() const { return priceAt(foodRequirement); }
  int currentWoodRequirement() const { return priceAt(woodRequirement); }
  int currentMineralRequirement() const { return priceAt(mineralRequirement); }

  // Entry `level` of a table indexed by level, or `otherwise` past its end.
  template <class T>
  static T entry(const std::vector<T>* table, int level, T otherwise = T{}) {
    if (!table || level < 0 || level >= static_cast<int>(table->size())) return otherwise;
    return (*table)[static_cast<std::size_t>(level)];
  }

  // One still picture per level, named by the level's number and showing the
  // sheet frame of that number.
  void addLevelAnimations(SpriteBitmap& picture) const {
    for (int n = 0; n < upgradeLimit; ++n) picture.addAnimation(std::to_string(n), {n}, 60, true);
  }

  // Forgets the record's arrays; the object is not read afterwards.
  void release() { foodRequirement = woodRequirement = mineralRequirement = nullptr; }

  const std::vector<int>* foodRequirement;
  const std::vector<int>* woodRequirement;
  const std::vector<int>* mineralRequirement;
  int upgradeLimit;

 private:
  int priceAt(const std::vector<int>* table) const { return entry(table, level_); }

  int level_ = 0;
};
