#include "Buildings/Building.h"

#include <string>

Building::Building(platform::Container* mainMC, const BuildingDefinition& definition)
    : SpriteBitmap(mainMC), icon(mainMC), ladder_(definition) {}

void Building::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth, int frameHeight) {
  SpriteBitmap::loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  ladder_.addLevelAnimations(*this);
  play("0");
}

void Building::loadGraphicIcon(const PictureAsset& image, double offsetX, double offsetY, int frameWidth,
                               int frameHeight) {
  icon.init();
  icon.loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  ladder_.addLevelAnimations(icon);
  icon.play(ladder_.upgradeLimit >= 2 ? "1" : "0");
  if (icon.sprite) icon.sprite->setMouseEnabled(false), icon.sprite->setMouseChildren(false);
}

void Building::setIconFrame(int level) {
  if (icon.currentIndex < ladder_.upgradeLimit - 1) icon.play(std::to_string(level + 1));
}

void Building::setCurrentUpgrade(int value) {
  if (!ladder_.setLevel(value)) return;
  play(std::to_string(value));
  setIconFrame(value);
}

void Building::update() {
  SpriteBitmap::update();
  icon.update();
}

void Building::destroy() {
  icon.destroy();
  ladder_.release();
  SpriteBitmap::destroy();
}
