#pragma once
// The villager: cheap and weak, mostly trained for free by the Call of Duty.
// Unlike the other kinds it turns to face its target while it closes in, and
// each villager swings at its own pace, drawn once when it is made.
#include <string_view>

#include "Units/MeleeUnit.h"

inline constexpr UnitStats kVillager{
    .maxHealth = 50,
    .speed = 40,
    .acceleration = 80,
    .damage = 10,
    .attackRadius = 15,
    .visionRadius = 70,
    .attackTick = 1,
    .crit = 0.001,
    .dodge = 0.001,
    .inaccuracy = 0.2,
    .look = {.body = &ResourcePool::ImgVillager,
             .clothes = &ResourcePool::ImgVillagerClothes,
             .offsetX = -14,
             .offsetY = -20,
             .standby = 0,
             .walk = {0, 5},
             .walkRate = 8,
             .attack = {6, 11},
             .attackRate = 14,
             .attackRateSpread = 2},
    .spawnSound = playerSounds(&SoundCollection::voice3, &SoundCollection::voice10),
    .attackSound = sounds(&SoundCollection::sword2, &SoundCollection::sword3),
    .loot = kVillagerLoot,
};

class Villager final : public MeleeUnit {
 public:
  static constexpr std::string_view ID = "Villager";

  Villager(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner = NO_OWNER)
      : MeleeUnit(mainMC, clothesColor, owner, kVillager) {}

  // Turns towards the target by foot position; nothing without one.
  void faceTarget() {
    if (target) setFacing(x() >= target->x() ? FACING_LEFT : FACING_RIGHT);
  }

 protected:
  // Faces the target first; on guard it does not chase one that has died.
  void chaseStep() override {
    faceTarget();
    if (status == DEFEND && !(target && target->alive)) return;
    MeleeUnit::chaseStep();
  }
};
