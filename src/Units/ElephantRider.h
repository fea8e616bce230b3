#pragma once
// The elephant rider: slow blows that crush, and a beast that shrugs off half
// of everything swung at it (its dodge share is a whole 1).
#include <string_view>

#include "Units/MeleeUnit.h"

inline constexpr UnitStats kElephantRider{
    .maxHealth = 500,
    .speed = 70,
    .acceleration = 140,
    .damage = 60,
    .attackRadius = 35,
    .visionRadius = 100,
    .attackTick = 2,
    .crit = 0.5,
    .dodge = 1,
    .inaccuracy = 0.25,
    .look = {.body = &ResourcePool::ImgElephantRider,
             .clothes = &ResourcePool::ImgElephantRiderClothes,
             .offsetX = -44,
             .offsetY = -60,
             .standby = 0,
             .walk = {0, 7},
             .walkRate = 8,
             .attack = {8, 16},
             .attackRate = 16},
    .spawnSound = playerSounds(&SoundCollection::elephant),
    .attackSound = sounds(&SoundCollection::headbutt),
    .loot = kSoldierLoot,
    .upgrades = {.maxHealth = &CastleBase::upgradeElephantRiderHP, .damage = &CastleBase::upgradeElephantRiderDamage},
};

class ElephantRider final : public MeleeUnit {
 public:
  static constexpr std::string_view ID = "Elephant Rider";

  ElephantRider(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : MeleeUnit(mainMC, clothesColor, owner, kElephantRider) {}
};
