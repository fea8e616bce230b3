// Levels, prices and pictures of the castle's structures and of the upgrade
// lines, which share one ladder of levels.
#include <gtest/gtest.h>

#include "Buildings/CastleBuilding.h"
#include "Buildings/ResourceBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "Support/HubFixture.h"
#include "Units/Upgrade.h"

namespace {

// The price tables start at the step from level 0 to level 1, so entry 0 pays for level 1 and
// entry 1 for level 2. The limit counts level 0 as well: a limit of 3 allows levels 0, 1 and 2,
// which is why two prices are enough.
BuildingDefinition threeLevels() {
  BuildingDefinition d;
  d.foodRequirement = {100, 200};
  d.woodRequirement = {50, 60};
  d.mineralRequirement = {0, 30};
  d.upgradeLimit = 3;
  return d;
}

class BuildingTest : public HubFixture {};

TEST_F(BuildingTest, LevelsRiseBelowTheLimitAndThePricesAreThoseOfTheNextLevel) {
  const BuildingDefinition d = threeLevels();
  UnitBuilding barrack(&stage.root(), d);
  barrack.loadGraphic(ResourcePool::ImgBarrack, -32, -45, 59, 46);
  barrack.loadGraphicIcon(ResourcePool::ImgBarrack, 0, 0, 59, 46);
  barrack.init();

  // One call of setCurrentUpgrade and what must hold after it. The rows run in order on the same
  // building, so the last two show that a refused level leaves the 2 set before them.
  struct Step {
    int setTo, level, food, wood, mineral;
    bool canUpgrade, full;
    int icon;
  };
  const Step steps[] = {
      {0, 0, 100, 50, 0, true, false, 1}, {1, 1, 200, 60, 30, true, false, 2},
      {2, 2, 0, 0, 0, false, true, 2},  // the last level: nothing more to pay
      {3, 2, 0, 0, 0, false, true, 2},  // past the limit: ignored
      {-1, 2, 0, 0, 0, false, true, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.setTo);
    barrack.setCurrentUpgrade(s.setTo);
    EXPECT_EQ(barrack.currentUpgrade(), s.level);
    // The animation is named after the level in digits, so at level 1 the one playing is "1".
    EXPECT_EQ(barrack.currentAnimation->name, std::to_string(s.level));
    EXPECT_EQ(barrack.currentFoodRequirement(), s.food);
    EXPECT_EQ(barrack.currentWoodRequirement(), s.wood);
    EXPECT_EQ(barrack.currentMineralRequirement(), s.mineral);
    EXPECT_EQ(barrack.canUpgrade(), s.canUpgrade);
    EXPECT_EQ(barrack.isFullUpgraded(), s.full);
    // The icon shows the level on offer, one above the present one: 1 at level 0 and 2 at level 1.
    // At level 2 nothing is left to offer and it stays at 2.
    EXPECT_EQ(barrack.icon.currentIndex, s.icon);
  }
  barrack.destroy();
}

TEST_F(BuildingTest, AStructureWithoutLevelsCanNeverBeRaised) {
  BuildingDefinition d = threeLevels();
  // With a limit of 0 not even level 0 lies below the limit, so the structure counts as full from
  // the start and setting level 0 adds no animation.
  d.upgradeLimit = 0;
  UnitBuilding none(&stage.root(), d);
  none.loadGraphic(ResourcePool::ImgTurret, -18, -63, 36, 63);
  none.init();
  EXPECT_FALSE(none.canUpgrade());
  EXPECT_TRUE(none.isFullUpgraded());
  none.setCurrentUpgrade(0);
  EXPECT_EQ(none.currentUpgrade(), 0);
  EXPECT_TRUE(none.animations.empty());
  none.destroy();
}

TEST_F(BuildingTest, TheMainBuildingReadsItsTablesAtItsLevel) {
  CastleBuildingDefinition d;
  // Assigning through a base reference fills just the shared prices and limit; the tables of the
  // derived definition are set separately below.
  static_cast<BuildingDefinition&>(d) = threeLevels();
  // Unlike the prices, these tables are read at the level itself, with entry 0 for a castle not
  // yet raised: level 1 gives 10 population and 1000 health.
  d.populationLimit = {0, 10, 15};
  d.hp = {0, 1000, 1500};
  d.manaRegen = {0, 1, 2};
  d.manaTick = {0, 0.5, 0.25};
  d.manaLimit = {0, 100, 200};
  CastleBuilding castle(&stage.root(), d, platform::ColorTransform::solid(0x0000FF));
  castle.loadGraphic(ResourcePool::ImgCastillo, -54, -86, 118, 91);
  castle.init();
  castle.setCurrentUpgrade(1);
  EXPECT_EQ(castle.currentPopulationLimit(), 10);
  EXPECT_EQ(castle.currentHP(), 1000);
  EXPECT_EQ(castle.currentManaIncrement(), 1);
  EXPECT_DOUBLE_EQ(castle.currentManaTick(), 0.5);
  EXPECT_EQ(castle.currentManaLimit(), 100);
  castle.setCurrentUpgrade(2);
  EXPECT_EQ(castle.currentHP(), 1500);
  EXPECT_NE(castle.spriteSheetColor, nullptr);
  castle.destroy();
}

TEST_F(BuildingTest, AFarmYieldsByItsLevel) {
  ResourceBuildingDefinition d;
  static_cast<BuildingDefinition&>(d) = threeLevels();
  d.resourceTick = {0, 3, 2};
  d.resourceQuantity = {0, 5, 8};
  ResourceBuilding farm(&stage.root(), d);
  farm.init();
  // Before any level is set the farm reads entry 0, which yields nothing.
  EXPECT_EQ(farm.currentResourceTick(), 0);
  farm.setCurrentUpgrade(2);
  EXPECT_EQ(farm.currentResourceQuantity(), 8);
  EXPECT_DOUBLE_EQ(farm.currentResourceTick(), 2);
  farm.destroy();
}

TEST_F(BuildingTest, AnUpgradeLineGreysItsPictureWhileItCannotBeBought) {
  UpgradeDefinition d;
  static_cast<BuildingDefinition&>(d) = threeLevels();
  d.buffObtained = {0, 20, 30};
  d.resource = UpgradeDefinition::WOOD;
  Upgrade line(&stage.root(), d);
  line.loadGraphic(ResourcePool::ImgUpgradeWarriorDamage, 0, 0, 60, 60);
  line.init();
  EXPECT_TRUE(line.enabled());
  EXPECT_EQ(line.currentBuff(), 0);
  EXPECT_EQ(line.resource, UpgradeDefinition::WOOD);

  struct Step {
    int level;
    bool enabled;
    int frame;  // 3, the one after the last level, is the greyed picture
    double buff;
  };
  // A line that is disabled shows frame 3 while it still has a level to buy. At level 2 it is
  // complete, so it keeps its own frame 2 even when disabled, and level 5 is past the limit and
  // leaves level and buff as they were.
  const Step steps[] = {{0, false, 3, 0}, {1, true, 1, 20}, {1, false, 3, 20}, {2, false, 2, 30}, {5, true, 2, 30}};
  for (const Step& s : steps) {
    line.setCurrentUpgrade(s.level);
    line.setEnabled(s.enabled);
    EXPECT_EQ(line.currentIndex, s.frame);
    EXPECT_EQ(line.currentBuff(), s.buff);
  }
  EXPECT_FALSE(line.canUpgrade());
  EXPECT_EQ(line.currentFoodRequirement(), 0);

  // The same tables with a limit of 0: level 1 is refused, so the buff stays at entry 0 instead of
  // becoming 20.
  UpgradeDefinition absent = d;
  absent.upgradeLimit = 0;
  Upgrade never(&stage.root(), absent);
  never.init();
  never.setCurrentUpgrade(1);
  EXPECT_FALSE(never.canUpgrade());
  EXPECT_EQ(never.currentBuff(), 0);
  line.destroy();
  never.destroy();
}

}  // namespace
