/*
 * Pairs a stats record with a shot record and passes both to RangedUnit, where the behaviour
 * lives; the class itself only adds its ID. The records are constants with static lifetime, so
 * they outlast every unit built from them.
 */
#pragma once
// The ballista: the workshop's siege engine. It outranges everything, walks at
// a crawl, and its bolt hits a castle seven times as hard as a unit.
#include <string_view>

#include "Units/RangedUnit.h"

// Acceleration is twice the speed, so from a standstill the base speed is reached in half a second
// (15 / 30). Only health and attack interval name an upgrade line; reach 190 and sight 200 have
// none here.
inline constexpr UnitStats kBallista{
    .maxHealth = 170,
    .speed = 15,
    .acceleration = 30,
    .damage = 40,
    .attackRadius = 190,
    .visionRadius = 200,
    .attackTick = 3,
    .crit = 0.1,
    .dodge = 0.001,
    .inaccuracy = 0.1,
    .look = {.body = &ResourcePool::ImgBallista,
             .clothes = &ResourcePool::ImgBallistaClothes,
             .offsetX = -35,
             .offsetY = -37,
             .standby = 0,
             .walk = {0, 5},
             .walkRate = 6,
             .attack = {6, 12},
             .attackRate = 6},
    .spawnSound = sounds(&SoundCollection::ballista),
    .attackSound = sounds(&SoundCollection::arrowBallista),
    .loot = kWoodLoot,
    .upgrades = {.maxHealth = &CastleBase::upgradeBallistaHP, .attackTick = &CastleBase::upgradeBallistaAttackSpeed},
};

// With the base damage of 40, a bolt at the castle counts 40 * 7 = 280 before any other modifier.
// The release points mirror each other, 26 and -26.
inline constexpr ShotStats kBallistaShot{.projectile = &ResourcePool::ImgArrowBallista,
                                         .releaseLeftX = 26,
                                         .releaseRightX = -26,
                                         .releaseY = -30,
                                         .easingSpeed = 7,
                                         .arrowTimer = 0.5,
                                         .easingSpeedCastle = 20,
                                         .arrowTimerCastle = 0.7,
                                         .castleDamageMult = 7};

class Ballista final : public RangedUnit {
 public:
  static constexpr std::string_view ID = "Ballista";

  Ballista(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : RangedUnit(mainMC, clothesColor, owner, kBallista, kBallistaShot) {}
};
