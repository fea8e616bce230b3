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

#include "LevelDatas/Definitions/UpgradeDefinition.h"
#include "Units/LeveledSprite.h"

class Upgrade : public LeveledSprite {
 public:
  Upgrade(platform::Container* mainMC, const UpgradeDefinition& definition);

  // A fresh line that the player may buy.
  void init() override;
  // The level pictures and, after them, the greyed one; shows level 0.
  void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                   int frameHeight = 0) override;
  void destroy() override;

  // The bonus at the current level: added to the stat, or a factor on the
  // attack interval for the attack-speed lines.
  double currentBuff() const { return atLevel(buffObtained); }

  bool enabled() const { return _enabled; }
  // Whether the player can buy the next level now; greys the picture when not,
  // except at the last level, which always shows itself.
  void setEnabled(bool value);

  const std::vector<double>* buffObtained;
  std::uint32_t resource;  // FOOD, WOOD or MINERAL of UpgradeDefinition: what the line is paid in

 protected:
  bool _enabled = true;
};
