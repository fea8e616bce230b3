/*
 * Ties a building record to a picture whose animation names are its level numbers: loading the
 * sheet registers one still per level, and setting a level plays the matching name, then calls
 * levelShown() so a subclass can react.
 */
#include "Units/LeveledSprite.h"

#include <string>

LeveledSprite::LeveledSprite(platform::Container* mainMC, const BuildingDefinition& definition)
    : SpriteBitmap(mainMC),
      foodRequirement(&definition.foodRequirement),
      woodRequirement(&definition.woodRequirement),
      mineralRequirement(&definition.mineralRequirement),
      upgradeLimit_(definition.upgradeLimit) {}

void LeveledSprite::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth,
                                int frameHeight) {
  SpriteBitmap::loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  addLevelAnimations(*this);
  play("0");
}

void LeveledSprite::addLevelAnimations(SpriteBitmap& picture) const {
  for (int n = 0; n < upgradeLimit(); ++n) picture.addAnimation(std::to_string(n), {n}, 60, true);
}

void LeveledSprite::setCurrentUpgrade(int value) {
  // With a limit of 4 the animations are "0" to "3", so 4 or -1 leaves both level and picture as
  // they were.
  if (value < 0 || value >= upgradeLimit()) return;
  _currentUpgrade = value;
  play(std::to_string(value));
  levelShown(value);
}

void LeveledSprite::destroy() {
  // atLevel() returns 0 for a null table, so the prices read as 0 from here on.
  foodRequirement = woodRequirement = mineralRequirement = nullptr;
  SpriteBitmap::destroy();
}
