/*
 * Describes one shooter as constant records, its stats and its arrow, and hands both to
 * RangedUnit, which supplies the behaviour. The class adds no state and overrides nothing, so
 * tuning happens in the records. The upgrades are pointers to CastleBase members: they name an
 * upgrade line without needing a castle to exist yet.
 */
#pragma once
// The archer: the archery's first shooter. Its range upgrade also lengthens
// the crossbow man's reach.
#include <string_view>

#include "Units/RangedUnit.h"

// Designated initialisers must keep the order in which UnitStats declares its fields, or this does
// not compile. Reach 70 lies inside sight 80, and one upgrade line serves both. Standing uses
// frame 7, the first of the walk.
inline constexpr UnitStats kArcher{
    .maxHealth = 100,
    .speed = 30,
    .acceleration = 60,
    .damage = 25,
    .attackRadius = 70,
    .visionRadius = 80,
    .attackTick = 2,
    .crit = 0.25,
    .dodge = 0.001,
    .inaccuracy = 0.2,
    .look = {.body = &ResourcePool::ImgArcher,
             .clothes = &ResourcePool::ImgArcherClothes,
             .offsetX = -15,
             .offsetY = -22,
             .standby = 7,
             .walk = {7, 12},
             .walkRate = 6,
             .attack = {0, 6},
             .attackRate = 6},
    .spawnSound = playerSounds(&SoundCollection::voice4, &SoundCollection::voice6, &SoundCollection::voice7),
    .attackSound = sounds(&SoundCollection::arrow1),
    .loot = kWoodLoot,
    .upgrades = {.speed = &CastleBase::upgradeArcherSpeed,
                 .radiusAttack = &CastleBase::upgradeArcherRange,
                 .radiusVision = &CastleBase::upgradeArcherRange},
};

// The arrow of the archer and the crossbow man.
inline constexpr ShotStats kArrowShot{.projectile = &ResourcePool::ImgArrowArcher,
                                      .releaseLeftX = 4,
                                      .releaseRightX = 2,
                                      .releaseY = -15,
                                      .easingSpeed = 5,
                                      .arrowTimer = 0.3,
                                      .easingSpeedCastle = 10,
                                      .arrowTimerCastle = 0.5};

class Archer final : public RangedUnit {
 public:
  static constexpr std::string_view ID = "Archer";

  Archer(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : RangedUnit(mainMC, clothesColor, owner, kArcher, kArrowShot) {}
};
