/*
 * Defines a melee unit by one constant record and passes it to MeleeUnit, which does the moving
 * and fighting. Changing the record changes the unit on both sides, as the owner plays no part in
 * choosing it.
 */
#pragma once
// The horse rider: the stable's fast lancer, hard to hit. Its attack starts
// from the standing frame.
#include <string_view>

#include "Units/MeleeUnit.h"

// The third attack value, 0, is the standby frame, shown in addition to frames 8 to 13. Damage and
// speed name upgrade lines; health has none here.
inline constexpr UnitStats kHorseRider{
    .maxHealth = 250,
    .speed = 50,
    .acceleration = 100,
    .damage = 40,
    .attackRadius = 30,
    .visionRadius = 80,
    .attackTick = 1,
    .crit = 0.1,
    .dodge = 0.25,
    .inaccuracy = 0.15,
    .look = {.body = &ResourcePool::ImgHorseRider,
             .clothes = &ResourcePool::ImgHorseRiderClothes,
             .offsetX = -25,
             .offsetY = -33,
             .standby = 0,
             .walk = {0, 7},
             .walkRate = 8,
             .attack = {8, 13, 0},
             .attackRate = 16},
    .spawnSound = sounds(&SoundCollection::horse),
    .attackSound = sounds(&SoundCollection::sword1),
    .loot = kSoldierLoot,
    .upgrades = {.damage = &CastleBase::upgradeHorseRiderDamage, .speed = &CastleBase::upgradeHorseRiderSpeed},
};

class HorseRider final : public MeleeUnit {
 public:
  // One word, unlike the spaced IDs of other riders; comparisons need this exact spelling.
  static constexpr std::string_view ID = "Horserider";

  HorseRider(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : MeleeUnit(mainMC, clothesColor, owner, kHorseRider) {}
};
