#include "Units/Upgrade.h"

#include <string>

Upgrade::Upgrade(platform::Container* mainMC, const UpgradeDefinition& definition)
    : SpriteBitmap(mainMC),
      resource(definition.resource),
      ladder_(definition),
      buffObtained_(&definition.buffObtained) {}

void Upgrade::init() {
  SpriteBitmap::init();
  setEnabled(true);
}

void Upgrade::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth, int frameHeight) {
  SpriteBitmap::loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  ladder_.addLevelAnimations(*this);
  const int greyed = ladder_.upgradeLimit;
  addAnimation(std::to_string(greyed), {greyed}, 60, true);
  play("0");
}

void Upgrade::destroy() {
  ladder_.release();
  buffObtained_ = nullptr;
  SpriteBitmap::destroy();
}

void Upgrade::setCurrentUpgrade(int value) {
  if (ladder_.setLevel(value)) play(std::to_string(value));
}

double Upgrade::currentBuff() const { return LevelLadder::entry(buffObtained_, ladder_.level()); }

void Upgrade::setEnabled(bool value) {
  _enabled = value;
  const bool greyed = ladder_.canUpgrade() && !value;
  play(std::to_string(greyed ? ladder_.upgradeLimit : ladder_.level()));
}
