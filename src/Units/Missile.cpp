/*
 * Puts missiles on the field and moves them by easing: each call covers a fixed share of the gap
 * that is left, so a missile slows as it nears and closeness is tested with a range, not by exact
 * arrival.
 */
#include "Units/Missile.h"

#include <cmath>

#include "Engine/Defines.h"

void joinField(SpriteBitmap& picture, bool sorted) {
  if (picture.sprite) {
    picture.sprite->setMouseEnabled(false);
    picture.sprite->setMouseChildren(false);
    if (Defines::gameMC) Defines::gameMC->addChild(*picture.sprite);
  }
  // The list holds the picture's address, so the picture must outlive its entry.
  if (sorted && Defines::sortMe) Defines::sortMe->push_back(&picture);
}

void makeMissile(SpriteBitmap& missile, const PictureAsset* sheet) {
  missile.init();
  if (sheet) missile.loadGraphic(*sheet, 0, 0, sheet->frameWidth, sheet->frameHeight);
  joinField(missile, true);
  missile.setVisible(false);
}

void easeMissile(SpriteBitmap& missile, double pointX, double pointY, double easing) {
  // With easing 4, a missile at 0 aimed at 100 moves to 25, then to 43.75. An easing of 1 arrives
  // at once; 0 must not be passed, as it is the divisor.
  missile.setX(missile.x() + (pointX - missile.x()) / easing);
  missile.setY(missile.y() + (pointY - missile.y()) / easing);
}

bool missileNear(const SpriteBitmap& missile, const SpriteBitmap& target, double range) {
  return std::fabs(missile.x() - target.centerSpriteX()) <= range &&
         std::fabs(missile.y() - target.centerSpriteY()) <= range;
}
