#pragma once
// What makes one unit kind: its numbers, its pictures and animations, its
// sounds, its loot and the upgrade lines that raise its stats. Every kind is
// one constant of these; the melee and the ranged machine do the rest.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Engine/ResourcePool.h"
#include "Engine/SoundCollection.h"
#include "Units/CastleBase.h"
#include "Units/ItemDrop.h"

// One of the castle's upgrade lines, or none.
using UpgradeLine = std::unique_ptr<Upgrade> CastleBase::*;
using SoundMember = ESound SoundCollection::*;

// A sound picked from a short list. The pick is floor((count - 0.01) * r), as
// the game always drew it, so the last sound comes a little less often.
struct SoundPick {
  std::array<SoundMember, 4> sounds{};
  int count = 0;
  bool playerSideOnly = false;  // the computer's units are trained in silence
};

// A pick from these sounds, heard on both sides or on the player's alone.
template <class... Members>
constexpr SoundPick sounds(Members... members) {
  return {{members...}, static_cast<int>(sizeof...(members)), false};
}
template <class... Members>
constexpr SoundPick playerSounds(Members... members) {
  return {{members...}, static_cast<int>(sizeof...(members)), true};
}

// Sheet frames `first` to `last` (counting down when last < first), after the
// single frame `lead` when there is one.
struct FrameRun {
  int first = 0;
  int last = 0;
  int lead = -1;
};

// Sheet frames `first` to `last`, both included, counting down when last < first.
inline std::vector<int> frameSpan(int first, int last) {
  std::vector<int> frames;
  const int step = last >= first ? 1 : -1;
  for (int n = first; n != last + step; n += step) frames.push_back(n);
  return frames;
}

// The run's frames, its lead first.
inline std::vector<int> frameList(const FrameRun& run) {
  std::vector<int> frames;
  if (run.lead >= 0) frames.push_back(run.lead);
  const std::vector<int> span = frameSpan(run.first, run.last);
  frames.insert(frames.end(), span.begin(), span.end());
  return frames;
}

struct UnitLook {
  const PictureAsset* body = nullptr;
  const PictureAsset* clothes = nullptr;  // same layout, tinted with the side's colour
  double offsetX = 0, offsetY = 0;        // of the frame from the anchor, the unit's foot point
  int standby = 0;
  FrameRun walk;
  double walkRate = 8;
  FrameRun attack;  // played once
  double attackRate = 16;
  double attackRateSpread = 0;  // each object draws its rate once in [rate, rate + spread)
};

// The stats that the side's upgrade lines raise. Added buffs scale with the
// stat's multiplier; the attack-speed lines are a factor on the interval.
struct UnitUpgrades {
  UpgradeLine maxHealth = nullptr;
  UpgradeLine damage = nullptr;
  UpgradeLine speed = nullptr;
  UpgradeLine radiusAttack = nullptr;
  UpgradeLine radiusVision = nullptr;
  UpgradeLine attackTick = nullptr;
};

struct UnitStats {
  double maxHealth = 10;
  double speed = 20;        // pixels per second
  double acceleration = 5;  // pixels per second squared, when marching or going home
  double damage = 10;
  double attackRadius = 0;  // pixels, centre to centre
  double visionRadius = 100;
  double attackTick = 1;  // seconds between blows or shots
  double crit = 0;        // chance of a double hit
  double dodge = 0;       // own share of the chance to dodge a blow
  double inaccuracy = 0;  // what it adds to its victims' chance to dodge
  UnitLook look;
  SoundPick spawnSound;
  SoundPick attackSound;  // at each blow start, or each release of a shot
  std::span<const unsigned> loot;
  UnitUpgrades upgrades;
};

// The ranged kinds' projectile.
struct ShotStats {
  const PictureAsset* projectile = nullptr;
  double releaseLeftX = 0, releaseRightX = 0, releaseY = 0;  // from the anchor, by the unit's facing
  double easingSpeed = 5;                                    // a shot at a unit covers 1 / this of the way per frame
  double arrowTimer = 0.3;                                   // and hits after this many seconds
  double easingSpeedCastle = 10;                             // the same for a shot at the castle
  double arrowTimerCastle = 0.5;
  double castleDamageMult = 1;
};

// Loot lists shared by several kinds. The last entry is never drawn.
inline constexpr unsigned kVillagerLoot[] = {ItemDrop::FOOD,    ItemDrop::FOOD,    ItemDrop::MANA,    ItemDrop::NOTHING,
                                             ItemDrop::NOTHING, ItemDrop::NOTHING, ItemDrop::NOTHING, ItemDrop::NOTHING,
                                             ItemDrop::NOTHING, ItemDrop::NOTHING};
inline constexpr unsigned kSoldierLoot[] = {ItemDrop::FOOD,    ItemDrop::FOOD,    ItemDrop::MINERAL, ItemDrop::MANA,
                                            ItemDrop::NOTHING, ItemDrop::NOTHING, ItemDrop::NOTHING, ItemDrop::NOTHING,
                                            ItemDrop::NOTHING, ItemDrop::NOTHING};
inline constexpr unsigned kWoodLoot[] = {ItemDrop::FOOD,    ItemDrop::FOOD,    ItemDrop::WOOD,    ItemDrop::MANA,
                                         ItemDrop::NOTHING, ItemDrop::NOTHING, ItemDrop::NOTHING, ItemDrop::NOTHING,
                                         ItemDrop::NOTHING, ItemDrop::NOTHING};
