#pragma once
// One purchasable upgrade line of a castle for one unit kind (warrior damage,
// archer range, ...). The castle sells its levels; the unit kinds read
// currentBuff() of their own side's lines at every use of the stat, so a level
// bought mid-battle strengthens the units already on the field.
//
// Its picture is a strip of 60 x 60 frames: frame k shows level k, and the
// frame after the last level is the greyed look shown while the next level
// cannot be bought.
#include <cstdint>
#include <vector>

#include "Engine/SpriteBitmap.h"
#include "LevelDatas/Definitions/UpgradeDefinition.h"
#include "Units/LevelLadder.h"

class Upgrade : public SpriteBitmap {
 public:
  Upgrade(platform::Container* mainMC, const UpgradeDefinition& definition);

  // A fresh line that the player may buy.
  void init() override;
  // The sheet, one picture per level plus the greyed one, showing level 0.
  void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                   int frameHeight = 0) override;
  void destroy() override;

  int currentUpgrade() const { return ladder_.level(); }
  // Shows the level; a level at or past upgradeLimit is ignored.
  void setCurrentUpgrade(int value);
  int currentFoodRequirement() const { return ladder_.currentFoodRequirement(); }
  int currentWoodRequirement() const { return ladder_.currentWoodRequirement(); }
  int currentMineralRequirement() const { return ladder_.currentMineralRequirement(); }
  bool canUpgrade() const { return ladder_.canUpgrade(); }
  int upgradeLimit() const { return ladder_.upgradeLimit; }
  // The bonus at the current level: added to the stat, or a factor on the
  // attack interval for the attack-speed lines.
  double currentBuff() const;

  bool enabled() const { return _enabled; }
  // Whether the player can buy the next level now; greys the picture when not,
  // except at the last level, which always shows itself.
  void setEnabled(bool value);

  std::uint32_t resource;  // FOOD, WOOD or MINERAL of UpgradeDefinition: what the line is paid in

 protected:
  bool _enabled = true;

 private:
  LevelLadder ladder_;
  const std::vector<double>* buffObtained_;
};
