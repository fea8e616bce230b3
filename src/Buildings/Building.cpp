/*
 * Keeps a building's menu icon one level ahead of its battlefield picture, and updates and
 * destroys the two together.
 */
#include "Buildings/Building.h"

#include <string>

Building::Building(platform::Container* mainMC, const BuildingDefinition& definition)
    : LeveledSprite(mainMC, definition), icon(mainMC) {}

void Building::loadGraphicIcon(const PictureAsset& image, double offsetX, double offsetY, int frameWidth,
                               int frameHeight) {
  icon.init();
  icon.loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  addLevelAnimations(icon);
  icon.play(upgradeLimit() >= 2 ? "1" : "0");
  if (icon.sprite) icon.sprite->setMouseEnabled(false), icon.sprite->setMouseChildren(false);
}

void Building::setIconFrame(int level) {
  // The last frame is upgradeLimit() - 1. With a limit of 4, level 2 moves the icon to "3", and
  // level 3 then leaves it there.
  if (icon.currentIndex < upgradeLimit() - 1) icon.play(std::to_string(level + 1));
}

void Building::update() {
  SpriteBitmap::update();
  icon.update();
}

void Building::destroy() {
  icon.destroy();
  LeveledSprite::destroy();
}
