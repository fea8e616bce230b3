/*
 * Adds a greyed look to the level pictures of LeveledSprite: loadGraphic() registers it under a
 * number that setEnabled() later plays.
 */
#include "Units/Upgrade.h"

#include <string>

// Points into the definition instead of copying its list, so the definition must outlive this
// object.
Upgrade::Upgrade(platform::Container* mainMC, const UpgradeDefinition& definition)
    : LeveledSprite(mainMC, definition), buffObtained(&definition.buffObtained), resource(definition.resource) {}

void Upgrade::init() {
  LeveledSprite::init();
  setEnabled(true);
}

void Upgrade::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth, int frameHeight) {
  LeveledSprite::loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  // With a limit of 5 the levels are 0 to 4, leaving 5 free as the grey look's name and frame.
  addAnimation(std::to_string(upgradeLimit()), {upgradeLimit()}, 60, true);
}

void Upgrade::destroy() {
  buffObtained = nullptr;
  LeveledSprite::destroy();
}

void Upgrade::setEnabled(bool value) {
  _enabled = value;
  const bool greyed = canUpgrade() && !value;
  play(std::to_string(greyed ? upgradeLimit() : currentUpgrade()));
}
