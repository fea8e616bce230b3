/*
 * Describes the warrior purely as data: the class only hands the constant table to MeleeUnit, so
 * its balance is changed in the table and its behaviour in the base class.
 */
#pragma once
// The warrior: the barrack's first soldier, a mace and a shield.
#include <string_view>

#include "Units/MeleeUnit.h"

// Fields left out keep the UnitStats defaults. So attackRateSpread is 0 and every warrior swings
// at rate 16, and only health and damage have an upgrade line. A crit of 0.05 doubles about one
// hit in 20.
inline constexpr UnitStats kWarrior{
    .maxHealth = 150,
    .speed = 60,
    .acceleration = 120,
    .damage = 20,
    .attackRadius = 15,
    .visionRadius = 80,
    .attackTick = 1,
    .crit = 0.05,
    .dodge = 0.05,
    .inaccuracy = 0.001,
    .look = {.body = &ResourcePool::ImgWarrior,
             .clothes = &ResourcePool::ImgWarriorClothes,
             .offsetX = -15,
             .offsetY = -23,
             .standby = 0,
             .walk = {0, 5},
             .walkRate = 8,
             .attack = {6, 11},
             .attackRate = 16},
    .spawnSound = playerSounds(&SoundCollection::voice8, &SoundCollection::voice9, &SoundCollection::voice5,
                               &SoundCollection::voice11),
    .attackSound = sounds(&SoundCollection::mace),
    .loot = kSoldierLoot,
    .upgrades = {.maxHealth = &CastleBase::upgradeWarriorHP, .damage = &CastleBase::upgradeWarriorDamage},
};

class Warrior final : public MeleeUnit {
 public:
  static constexpr std::string_view ID = "Warrior";

  Warrior(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : MeleeUnit(mainMC, clothesColor, owner, kWarrior) {}
};
