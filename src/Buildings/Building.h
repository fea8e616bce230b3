#pragma once
// One of a castle's leveled structures: its level, the prices of the next one,
// one picture per level on the battlefield, and the build menu's icon, which
// previews the next level. Level 0 is not built; the castle starts at 1.
#include "Engine/SpriteBitmap.h"
#include "LevelDatas/Definitions/BuildingDefinition.h"
#include "Units/LevelLadder.h"

class Building : public SpriteBitmap {
 public:
  Building(platform::Container* mainMC, const BuildingDefinition& definition);

  // The battlefield sheet, with one still picture per level; shows level 0.
  void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                   int frameHeight = 0) override;
  // The menu icon's sheet, laid out the same way. After loadGraphic().
  void loadGraphicIcon(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                       int frameHeight = 0);
  // Moves the icon on to the level after `level`, unless it already shows the last.
  void setIconFrame(int level);
  void update() override;
  void destroy() override;

  int currentUpgrade() const { return ladder_.level(); }
  // Shows the level; a level at or past upgradeLimit is ignored.
  void setCurrentUpgrade(int value);
  int currentFoodRequirement() const { return ladder_.currentFoodRequirement(); }
  int currentWoodRequirement() const { return ladder_.currentWoodRequirement(); }
  int currentMineralRequirement() const { return ladder_.currentMineralRequirement(); }
  bool canUpgrade() const { return ladder_.canUpgrade(); }
  bool isFullUpgraded() const { return ladder_.isFullUpgraded(); }
  int upgradeLimit() const { return ladder_.upgradeLimit; }

  SpriteBitmap icon;  // the build menu puts it in a panel; it takes no mouse input

 protected:
  // Entry `level` of one of the record's per-level tables; 0 past its end.
  template <class T>
  T atLevel(const std::vector<T>* table) const {
    return LevelLadder::entry(table, ladder_.level());
  }

 private:
  LevelLadder ladder_;
};
