#pragma once
// What belongs to each hero beyond the roster's spells and name: the bust
// portrait, the head token of the campaign map, the campaign level in which the
// hero is the enemy, and the portal's statistics key of a win over the hero.
// The campaign map, the hero chooser, the win popup and the battle all read it.
#include <memory>
#include <span>
#include <string_view>

#include "Engine/ResourcePool.h"
#include "LevelDatas/LevelData.h"

namespace HeroTable {

struct Row {
  LevelIdentifiers::CharacterId id;
  const PictureAsset* portrait;  // bust tile of 102 x 104
  // Head token of 43 x 44 (frame 1 open): the enemy's button on the map and the
  // mark of a best score. Null for a hero the map does not show.
  const PictureAsset* token;
  int campaignLevel;                          // LEVEL_ID of the level where the hero is the enemy; 0 for none
  std::string_view statisticsKey;             // the portal's key for a win over the hero; empty for none
  std::unique_ptr<LevelData> (*makeLevel)();  // a new object of that level; null for none
};

// Every hero with a portrait, by id.
std::span<const Row> rows();
// The hero's row, or null for an id without one.
const Row* find(unsigned id);
// The enemy of the campaign level with that LEVEL_ID (1 to 8), or null.
const Row* enemyOfLevel(int campaignLevel);

// Campaign levels, counted from 1.
constexpr int kCampaignLevels = 8;

}  // namespace HeroTable
