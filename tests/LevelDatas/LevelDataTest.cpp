/*
 * Checks that the tables in the level data are long enough for the upgrade limits set beside them,
 * and that the upgrade lines are priced and start consistently. The first test walks the levels
 * and passes their definitions to two helpers, one for prices and one for per-level stats. The
 * second looks only at the default LevelData. Both get the upgrade lines from one shared list.
 */
#include "LevelDatas/LevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LevelDatas/AllLevels.h"

namespace {

using L = LevelData;

// Whatever limit a level sets, no structure may be raised past the end of its tables:
// the price of every step and the stats of every level must be there.
void expectTablesCover(const BuildingDefinition& record, const std::string& name) {
  // Levels count from 0, so a limit of 5 means levels 0 to 4 and four paid steps between them. The
  // clamp keeps a limit of 0 from giving -1, which would turn into a huge unsigned size.
  const std::size_t steps = std::max(record.upgradeLimit - 1, 0);
  EXPECT_GE(record.foodRequirement.size(), steps) << name;
  EXPECT_GE(record.woodRequirement.size(), steps) << name;
  EXPECT_GE(record.mineralRequirement.size(), steps) << name;
}

// Stats need one entry more than prices, because the starting level has stats but no price: a
// limit of 5 needs 5 entries here and 4 prices.
void expectLevelsCovered(const std::vector<std::size_t>& statSizes, int upgradeLimit, const std::string& name) {
  for (std::size_t size : statSizes) EXPECT_GE(size, static_cast<std::size_t>(upgradeLimit)) << name;
}

// The pointers refer into the given level, so it must outlive the list. A line left out here
// escapes both tests.
std::vector<const UpgradeDefinition*> upgradeLines(const LevelData& level) {
  return {&level.upgradeWarriorDamageDefinition,
          &level.upgradeWarriorHPDefinition,
          &level.upgradeGolemDamageDefinition,
          &level.upgradeGolemSpeedDefinition,
          &level.upgradeArcherRangeDefinition,
          &level.upgradeArcherSpeedDefinition,
          &level.upgradeBallistaAttackSpeedDefinition,
          &level.upgradeBallistaHPDefinition,
          &level.upgradeCrossbowManAttackSpeedDefinition,
          &level.upgradeCrossbowManHPDefinition,
          &level.upgradeElephantRiderDamageDefinition,
          &level.upgradeElephantRiderHPDefinition,
          &level.upgradeHorseRiderDamageDefinition,
          &level.upgradeHorseRiderSpeedDefinition};
}

TEST(LevelData, NoLevelRaisesAStructurePastItsTables) {
  std::vector<std::unique_ptr<LevelData>> levels = allLevels();
  // The plain LevelData joins the list because allLevels makes only the derived ones, and its
  // default tables must hold up too.
  levels.push_back(std::make_unique<LevelData>());
  for (const auto& level : levels) {
    SCOPED_TRACE("level " + std::to_string(level->LEVEL_ID));
    const CastleBuildingDefinition& castle = level->castleDefinition;
    expectTablesCover(castle, "castle");
    expectLevelsCovered({castle.populationLimit.size(), castle.hp.size(), castle.manaRegen.size(),
                         castle.manaTick.size(), castle.manaLimit.size()},
                        castle.upgradeLimit, "castle");
    for (const ResourceBuildingDefinition* building :
         {&level->farmDefinition, &level->lumbermillDefinition, &level->foundryDefinition}) {
      expectTablesCover(*building, "production");
      expectLevelsCovered({building->resourceTick.size(), building->resourceQuantity.size()}, building->upgradeLimit,
                          "production");
    }
    for (const BuildingDefinition* building :
         {&level->barrackDefinition, &level->archeryDefinition, &level->stableDefinition, &level->workshopDefinition,
          &level->turret1Definition, &level->turret2Definition, &level->turret3Definition}) {
      expectTablesCover(*building, "unit building or turret");
    }
    for (const UpgradeDefinition* line : upgradeLines(*level)) {
      expectTablesCover(*line, "upgrade");
      expectLevelsCovered({line->buffObtained.size()}, line->upgradeLimit, "upgrade");
    }
  }
}

TEST(LevelData, EachUpgradeLineIsPaidInItsOwnResourceAndStartsNeutral) {
  const LevelData level;
  for (const UpgradeDefinition* line : upgradeLines(level)) {
    const std::vector<int>* prices[] = {&line->foodRequirement, &line->woodRequirement, &line->mineralRequirement};
    // The index doubles as the resource number, so the order of prices must match the values in
    // line->resource. A line with resource 1 needs a non-zero wood price somewhere, and its food
    // and mineral tables must be all zeros or empty.
    for (std::uint32_t resource = 0; resource < 3; ++resource) {
      const auto& price = *prices[resource];
      const bool paid = std::any_of(price.begin(), price.end(), [](int p) { return p != 0; });
      EXPECT_EQ(paid, resource == line->resource);
    }
    // A bonus starts at nothing: 0 to add, or a factor of 1 on the attack interval.
    const bool factor =
        line == &level.upgradeBallistaAttackSpeedDefinition || line == &level.upgradeCrossbowManAttackSpeedDefinition;
    EXPECT_EQ(line->buffObtained.front(), factor ? 1 : 0);
  }
}

}  // namespace
