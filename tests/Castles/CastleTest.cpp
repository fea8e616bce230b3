// The common castle in a real battle: the buy test, the purchases, production,
// mana, castle levels, fires and the hit-point lock.
#include "Castles/Castle.h"

#include <gtest/gtest.h>

#include <vector>

#include "Buildings/CastleBuilding.h"
#include "Buildings/ResourceBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "GameStates/PlayFixture.h"

namespace {

using L = LevelData;

// Shares the quiet-battle fixture; each test starts its own battle and then sets castle fields
// directly, so the numbers it checks start from known values.
class CastleTest : public PlayFixture {
 protected:
  // Overwrites all three stocks instead of adding to them, so what the castle held before cannot
  // leak into a price check.
  void stock(Castle& castle, int food, int wood, int mineral) {
    castle.food = food;
    castle.wood = wood;
    castle.mineral = mineral;
  }
};

// Asks canBuild about one rule at a time, giving each row enough of everything else. The pairs sit
// on either side of a boundary: with a limit of 30, a warrior at population 29 fills it and
// passes, while one at 30 is refused. The cheat flags lift prices but not level requirements, and
// past the limit they help the villager but not the warrior.
TEST_F(CastleTest, TheBuyTestWeighsPriceTierPopulationAndLevel) {
  startQuiet<LevelDataAlexanderDevil>();
  Castle& c = blue();
  // Rows are filled by position, so a field added or moved here shifts the meaning of every row
  // below.
  struct Case {
    const char* what;
    int castleLevel, barrackLevel, archeryLevel;
    int food, wood, mineral, population;
    unsigned id;
    bool cheatResources, cheatPopulation, expected;
  };
  // Alexander's castle starts at level 3 with barrack, archery and stable at 1.
  const std::vector<Case> cases = {
      {"a stock exactly the price", 3, 1, 1, 150, 50, 50, 0, L::BUILDING_FARM, false, false, true},
      {"a food short of the price", 3, 1, 1, 149, 50, 50, 0, L::BUILDING_FARM, false, false, false},
      {"barrack 2 at castle 3", 3, 1, 1, 999, 999, 999, 0, L::BUILDING_BARRACK, false, false, false},
      {"barrack 2 at castle 4", 4, 1, 1, 999, 999, 999, 0, L::BUILDING_BARRACK, false, false, true},
      {"archery 2 at castle 2", 2, 1, 1, 999, 999, 999, 0, L::BUILDING_ARCHERY, false, false, true},
      {"a free barrack 2 at castle 1", 1, 1, 1, 0, 0, 0, 0, L::BUILDING_BARRACK, true, false, true},
      {"a barrack at its top, free", 4, 2, 1, 999, 999, 999, 0, L::BUILDING_BARRACK, true, false, false},
      {"a golem line with barrack 1", 3, 1, 1, 999, 999, 999, 0, Castle::UPGRADE_GOLEM_1, true, false, false},
      {"a golem line with barrack 2", 3, 2, 1, 999, 999, 999, 0, Castle::UPGRADE_GOLEM_1, false, false, true},
      {"a free archer line, no archery", 3, 1, 0, 0, 0, 0, 0, Castle::UPGRADE_ARCHER_1, true, false, false},
      {"a warrior filling the limit", 3, 1, 1, 25, 0, 10, 29, L::UNIT_WARRIOR, false, false, true},
      {"a warrior past the limit", 3, 1, 1, 999, 999, 999, 30, L::UNIT_WARRIOR, false, false, false},
      {"a free warrior past the limit", 3, 1, 1, 999, 999, 999, 30, L::UNIT_WARRIOR, true, true, false},
      {"a free villager past the limit", 3, 1, 1, 0, 0, 0, 30, L::UNIT_VILLAGER, true, true, true},
      {"a golem without its building", 3, 0, 0, 90, 75, 0, 0, L::UNIT_GOLEM, false, false, true},
      {"a villager a food short", 3, 1, 1, 14, 0, 0, 0, L::UNIT_VILLAGER, false, false, false},
      {"the catapult", 3, 1, 1, 999, 999, 999, 0, L::UNIT_CATAPULT, true, true, false},
      {"no such id", 3, 1, 1, 999, 999, 999, 0, 600, true, true, false},
  };
  // All rows share one battle, so each pass rewrites the levels, stocks and population before
  // asking; otherwise a row would depend on the one before it.
  for (const Case& k : cases) {
    c.castle->setCurrentUpgrade(k.castleLevel);
    // Pinned at 2 so that the farm rows always ask for the third level, priced at 150, 50 and 50.
    c.farm->setCurrentUpgrade(2);
    c.barrack->setCurrentUpgrade(k.barrackLevel);
    c.archery->setCurrentUpgrade(k.archeryLevel);
    stock(c, k.food, k.wood, k.mineral);
    c.population = k.population;
    EXPECT_EQ(c.canBuild(k.id, k.cheatResources, k.cheatPopulation), k.expected) << k.what;
  }
}

TEST_F(CastleTest, PurchasesPayRaiseAndCount) {
  startQuiet<LevelDataAlexanderDevil>();
  Castle& c = blue();
  stock(c, 150, 50, 50);  // the farm's third level costs exactly this
  // The price above holds only for the step from level 2, so the test stops here if the farm
  // starts elsewhere.
  ASSERT_EQ(c.farm->currentUpgrade(), 2);
  EXPECT_TRUE(c.buildFarm());
  EXPECT_EQ(c.farm->currentUpgrade(), 3);
  EXPECT_EQ(c.food + c.wood + c.mineral, 0);
  EXPECT_FALSE(c.buildFarm(true)) << "no level past the top, even free";

  // With the population at 0 and stock for exactly one warrior, the second purchase can fail only
  // for want of stock, not of room.
  c.population = 0;
  stock(c, 25, 0, 10);
  EXPECT_TRUE(c.buildWarrior(Castle::ALLY));
  EXPECT_EQ(c.population, 1);
  EXPECT_EQ(c.food + c.mineral, 0);
  EXPECT_FALSE(c.buildWarrior(Castle::ALLY)) << "refused: nothing changes";
  EXPECT_EQ(c.population, 1);

  // Free villagers (a Call of Duty) pass the limit and are counted.
  c.population = c.populationLimit();
  // The castle is exactly at its limit here, so this villager takes it one over; the next call,
  // with only the first flag set, is refused.
  EXPECT_TRUE(c.buildVillager(Castle::ALLY, true, true, true));
  EXPECT_EQ(c.population, c.populationLimit() + 1);
  EXPECT_FALSE(c.buildVillager(Castle::ALLY, true, false, false));
}

// The cap is tested before a tick adds its food: 998 is below 999, so the first tick gives 1004,
// and the next one brings the stock back to 999.
TEST_F(CastleTest, ProductionStopsAtTheCapOnlyAfterATickHasPassedIt) {
  PlayState& b = startQuiet<LevelDataAlexanderDevil>();
  Castle& c = blue();
  c.farm->setCurrentUpgrade(3);  // 6 food every 0.7 s
  c.food = 998;
  // A frame past each tick: summed frame times land on 0.7 s only to within
  // rounding, which depends on how long the game has been running.
  run(0.71);
  EXPECT_EQ(c.food, 1004);
  run(0.71);
  EXPECT_EQ(c.food, 999);
  EXPECT_EQ(b.hud->stock.foodLabel.currentText, "999");

  // The build menu holds production.
  c.food = 0;
  // Two seconds would hold two ticks of 0.7 s, so food still at 0 shows that the menu stops them.
  // After closing, 0.75 s yields a single tick of 6, with no catching up.
  blue().showUpgradeMenu();
  run(2);
  EXPECT_EQ(c.food, 0);
  blue().hideUpgradeMenu();
  run(0.75);
  EXPECT_EQ(c.food, 6);
}

TEST_F(CastleTest, ManaTicksOncePerFrameAndTheTutorialsCapHoldsIt) {
  startQuiet<LevelDataMagnus>();
  Castle& c = red();
  const double perTick = c.manaIncrement;
  c.mana = 0;
  // A frame longer than the mana period gives one increment only.
  h.clock.advance(3000);
  step();
  EXPECT_DOUBLE_EQ(c.mana, perTick);
  // The cap also pulls down mana already above it: 200 becomes 76 within one frame.
  c.lockMana = 76;
  c.mana = 200;
  step();
  EXPECT_DOUBLE_EQ(c.mana, 76);
}

// A new level raises health by as much as the maximum: 4000 less 1000 is 3000, and the maximum
// going from 4000 to 5000 brings it to 4000, still 1000 short. Mana stays at 500.
TEST_F(CastleTest, ACastleLevelKeepsTheDamageAndRefreshesTheManaRules) {
  startQuiet<LevelDataAlexanderDevil>();
  Castle& c = blue();
  ASSERT_EQ(c.castleLevel(), 3);
  EXPECT_DOUBLE_EQ(c.health(), 4000) << "the pre-built castle starts full";
  c.mana = 500;
  stock(c, 999, 999, 999);
  c.hurt(1000);
  EXPECT_TRUE(c.buildCastle());
  EXPECT_DOUBLE_EQ(c.maxHealth(), 5000);
  EXPECT_DOUBLE_EQ(c.health(), 4000);
  EXPECT_DOUBLE_EQ(c.mana, 500);
  EXPECT_FALSE(c.buildCastle(true)) << "the top level, even free";
}

TEST_F(CastleTest, FiresBurnByTheShareOfHealthLost) {
  startQuiet<LevelDataMagnus>();
  Castle& c = red();
  auto burning = [&c] {
    int n = 0;
    for (auto& fire : c.castleFires) n += fire->visible() ? 1 : 0;
    return n;
  };
  struct Case {
    double healthShare;
    int fires;
  };
  // The rows fit ten times the lost share, rounded with halves going up: 0.96 loses 0.4 of a fire
  // and shows none, 0.95 loses 0.5 and shows one. The last row follows ten fires with three, so
  // fires must also go out.
  for (Case k : {Case{1, 0}, Case{0.96, 0}, Case{0.95, 1}, Case{0.5, 5}, Case{0.06, 9}, Case{0.05, 10}, Case{0.7, 3}}) {
    c.setHealth(c.maxHealth() * k.healthShare);
    c.setFires();
    EXPECT_EQ(burning(), k.fires) << k.healthShare;
  }
  // Three fires are burning from the last row and setFires is not called here, so the ten show
  // that hurt updates them itself.
  c.hurt(c.health() + 5);
  EXPECT_FALSE(c.alive);
  EXPECT_EQ(burning(), 10);
  const double dead = c.health();
  c.hurt(5);
  EXPECT_DOUBLE_EQ(c.health(), dead) << "a fallen castle takes no more damage";
}

// A hit that would kill is dropped whole, not trimmed to leave one point: 30 off 30 leaves 30,
// while 29 goes through and leaves 1.
TEST_F(CastleTest, TheScriptsHealthLockDropsOnlyTheLethalHit) {
  startQuiet<LevelDataMagnus>();
  IACastle& c = red();
  c.hpLocked = true;
  c.setHealth(30);
  c.hurt(30);
  EXPECT_DOUBLE_EQ(c.health(), 30);
  c.hurt(29);
  EXPECT_DOUBLE_EQ(c.health(), 1);
  c.hpLocked = false;
  c.hurt(1);
  EXPECT_FALSE(c.alive);
}

}  // namespace
