/*
 * Supplies the stats of a second shooter and reuses the archer's arrow record, so a change to
 * kArrowShot alters both units. That record is why Archer.h is included here and not just
 * RangedUnit.h.
 */
#pragma once
// The crossbow man: the archery's heavier shooter. It has no range upgrade of
// its own; the archer's lengthens its reach (not its sight).
#include <string_view>

#include "Units/Archer.h"

// Base reach 90 lies 10 inside base sight 100. The archer's range line is named for radiusAttack
// alone, so each gain in reach narrows that gap. Frames are laid out as the archer's: attack 0 to
// 6, walk 7 to 12.
inline constexpr UnitStats kCrossbowMan{
    .maxHealth = 200,
    .speed = 40,
    .acceleration = 80,
    .damage = 50,
    .attackRadius = 90,
    .visionRadius = 100,
    .attackTick = 1.5,
    .crit = 0.15,
    .dodge = 0.05,
    .inaccuracy = 0.1,
    .look = {.body = &ResourcePool::ImgCrossbowMan,
             .clothes = &ResourcePool::ImgCrossbowManClothes,
             .offsetX = -15,
             .offsetY = -26,
             .standby = 7,
             .walk = {7, 12},
             .walkRate = 6,
             .attack = {0, 6},
             .attackRate = 6},
    .spawnSound = playerSounds(&SoundCollection::voice12, &SoundCollection::voice1, &SoundCollection::voice2),
    .attackSound = sounds(&SoundCollection::arrow2),
    .loot = kSoldierLoot,
    .upgrades = {.maxHealth = &CastleBase::upgradeCrossbowManHP,
                 .radiusAttack = &CastleBase::upgradeArcherRange,
                 .attackTick = &CastleBase::upgradeCrossbowManAttackSpeed},
};

class CrossbowMan final : public RangedUnit {
 public:
  static constexpr std::string_view ID = "Crossbow Man";

  CrossbowMan(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : RangedUnit(mainMC, clothesColor, owner, kCrossbowMan, kArrowShot) {}
};
