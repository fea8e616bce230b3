#pragma once
// A picture with levels: a castle structure or an upgrade line. It knows its
// level, what the next one costs, whether one more can be bought, and shows one
// still picture per level. The price arrays belong to the level's record and
// are only read here.
//
// Level 0 is "none"; the limit counts the levels with 0, so a structure can
// still rise while its level is below limit - 1. Everything is compared in
// signed numbers, so a limit of 0 never allows a raise and counts as complete.
#include <vector>

#include "Engine/SpriteBitmap.h"
#include "LevelDatas/Definitions/BuildingDefinition.h"

class LeveledSprite : public SpriteBitmap {
 public:
  LeveledSprite(platform::Container* mainMC, const BuildingDefinition& definition);

  // The sheet, with one still picture per level named by its number ("0",
  // "1", ...), each showing the sheet frame of that number; shows level 0.
  void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                   int frameHeight = 0) override;
  // Forgets the record's arrays, then releases the picture.
  void destroy() override;

  int currentUpgrade() const { return _currentUpgrade; }
  // Shows the level; a level at or past upgradeLimit is ignored.
  void setCurrentUpgrade(int value);
  bool canUpgrade() const { return _currentUpgrade < upgradeLimit_ - 1; }
  bool isFullUpgraded() const { return _currentUpgrade >= upgradeLimit_ - 1; }
  // The number of levels, level 0 included.
  int upgradeLimit() const { return upgradeLimit_; }
  // The price of the next level; 0 once there is none.
  int currentFoodRequirement() const { return atLevel(foodRequirement); }
  int currentWoodRequirement() const { return atLevel(woodRequirement); }
  int currentMineralRequirement() const { return atLevel(mineralRequirement); }

  const std::vector<int>* foodRequirement;
  const std::vector<int>* woodRequirement;
  const std::vector<int>* mineralRequirement;

 protected:
  // The entry of a per-level table at the current level; 0 past its end.
  template <class T>
  T atLevel(const std::vector<T>* table) const {
    if (!table || _currentUpgrade < 0 || _currentUpgrade >= static_cast<int>(table->size())) return T{};
    return (*table)[static_cast<std::size_t>(_currentUpgrade)];
  }
  void addLevelAnimations(SpriteBitmap& picture) const;
  // A new level has just been shown.
  virtual void levelShown(int /*level*/) {}

  int _currentUpgrade = 0;

 private:
  int upgradeLimit_;
};
