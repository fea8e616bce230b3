/*
 * Gives a melee unit its numbers, pictures and sounds as one constant record, which the
 * constructor passes to MeleeUnit along with the side and clothes colour. No shot record is
 * needed, and the fighting itself is the base class's work.
 */
#pragma once
// The golem: the barrack's stone giant, slow to walk and quick to punch.
#include <string_view>

#include "Units/MeleeUnit.h"

// The attack's five frames, 6 to 10, take about 0.42 s at a rate of 12, shorter than the
// attackTick of 0.5; keep that in mind when changing either.
inline constexpr UnitStats kGolem{
    .maxHealth = 500,
    .speed = 30,
    .acceleration = 60,
    .damage = 80,
    .attackRadius = 30,
    .visionRadius = 100,
    .attackTick = 0.5,
    .crit = 0.15,
    .dodge = 0.05,
    .inaccuracy = 0.05,
    .look = {.body = &ResourcePool::ImgGolem,
             .clothes = &ResourcePool::ImgGolemClothes,
             .offsetX = -36,
             .offsetY = -60,
             .standby = 0,
             .walk = {0, 5},
             .walkRate = 8,
             .attack = {6, 10},
             .attackRate = 12},
    .spawnSound = playerSounds(&SoundCollection::golem1, &SoundCollection::golem2, &SoundCollection::golem3),
    .attackSound = sounds(&SoundCollection::punch1),
    .loot = kSoldierLoot,
    .upgrades = {.damage = &CastleBase::upgradeGolemDamage, .speed = &CastleBase::upgradeGolemSpeed},
};

class Golem final : public MeleeUnit {
 public:
  static constexpr std::string_view ID = "Golem";

  Golem(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : MeleeUnit(mainMC, clothesColor, owner, kGolem) {}
};
