// The turret, and the arrow shooter it shares with the castle archer.
#include <gtest/gtest.h>

#include "Buildings/TurretBuilding.h"
#include "Support/BattleFixture.h"
#include "Units/Warrior.h"

namespace {

// A battle with one allied turret at x 250, raised to level 1, the highest that its limit of 2
// allows. The tests update the turret themselves, through battleFrame or directly, so they decide
// when it may aim and shoot.
class TurretTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    definition.foodRequirement = {10};
    definition.woodRequirement = {10};
    definition.mineralRequirement = {10};
    definition.upgradeLimit = 2;
    turret = std::make_unique<TurretBuilding>(&stage.root(), definition);
    turret->loadGraphic(ResourcePool::ImgTurret, -18, -63, 36, 63);
    turret->init();
    turret->owner = ALLY;
    turret->setX(250);
    turret->setY(300);
    turret->setCurrentUpgrade(1);
  }
  void TearDown() override {
    // The turret goes before the base fixture is torn down, the reverse of the order in SetUp.
    turret->destroy();
    turret.reset();
    BattleFixture::TearDown();
  }
  // An enemy standing where it is put.
  Unit* enemyAt(double x) {
    Unit* unit = red->addUnit(Id::UNIT_WARRIOR, false);
    place(*unit, x, 350);
    unit->disableUnit();
    return unit;
  }
  // Frames until the turret has an arrow in flight.
  bool untilShot() {
    // The turret is updated inside the condition, once for each time runUntil asks it.
    return runUntil(
        [&] {
          turret->update();
          return turret->shooter.arrowShooted;
        },
        3);
  }
  void battleFrame() {
    turret->update();
    frame();
  }
  void runBattle(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 26.999 gives 27
    // frames, where a plain cast would give 26.
    for (int n = static_cast<int>(seconds / kFrame + 0.5); n > 0; --n) battleFrame();
  }

  BuildingDefinition definition;
  std::unique_ptr<TurretBuilding> turret;
};

TEST_F(TurretTest, TakesTheFirstEnemyStrictlyPastItsLine) {
  // Enemies come from the right, so being past the line means a smaller x: 290 is still outside
  // and 289.9 is inside.
  Unit* onTheLine = enemyAt(290);
  battleFrame();
  EXPECT_EQ(turret->shooter.target, nullptr);
  Unit* past = enemyAt(289.9);
  battleFrame();
  EXPECT_EQ(turret->shooter.target, past);
  (void)onTheLine;
}

TEST_F(TurretTest, HitsForFourteenAfterItsIntervalAndTheFlightNeverDodged) {
  Unit* enemy = enemyAt(280);
  enemy->_dodge = 1e9;  // would dodge any blow from a unit
  EXPECT_GE(turret->shooter.attackTick, 0.9);
  EXPECT_LT(turret->shooter.attackTick, 1.9);
  int frames = 0;
  // 150 is the warrior's full health, so the loop ends at the first hit. The cap of 300 frames
  // ends it when no hit comes, and the health check below then fails.
  while (enemy->health() == 150 && frames < 300) {
    battleFrame();
    ++frames;
  }
  EXPECT_DOUBLE_EQ(enemy->health(), 150 - 14);
  // The time to the first hit is the turret's own interval plus 0.4 for the flight, with four
  // frames of tolerance.
  EXPECT_NEAR(frames * kFrame, turret->shooter.attackTick + 0.4, 4 * kFrame);
}

TEST_F(TurretTest, AShotWhoseTargetLeavesTheZoneHitsTheNextTargetInstead) {
  Unit* first = enemyAt(280);
  ASSERT_TRUE(untilShot());
  // 400 lies back outside the line at 290, so the turret drops its target and hides the arrow.
  first->setX(400);
  battleFrame();
  EXPECT_EQ(turret->shooter.target, nullptr);
  EXPECT_FALSE(turret->shooter.arrow.visible());
  runBattle(1);
  EXPECT_DOUBLE_EQ(first->health(), 150);
  Unit* second = enemyAt(200);
  // A little more than the 0.4 of a flight, enough for the hit still owed to land on the new
  // target.
  runBattle(0.45);
  EXPECT_DOUBLE_EQ(second->health(), 150 - 14);
}

TEST_F(TurretTest, ShootsOnlyOnceBuiltAndNotWhileTheBuildMenuIsOpen) {
  enemyAt(280);
  Defines::pauseUpgrade = true;
  for (int n = 0; n < 200; ++n) turret->update();
  EXPECT_EQ(turret->shooter.target, nullptr);
  // The flag is static and outlives this test, so it is cleared before the next part and for the
  // tests that follow.
  Defines::pauseUpgrade = false;

  // This turret is never given a level, so it stays at level 0 and must not take the enemy that is
  // still standing in range.
  auto unbuilt = std::make_unique<TurretBuilding>(&stage.root(), definition);
  unbuilt->init();
  unbuilt->owner = ALLY;
  for (int n = 0; n < 200; ++n) unbuilt->update();
  EXPECT_EQ(unbuilt->shooter.target, nullptr);
  unbuilt->destroy();
}

TEST_F(TurretTest, TheComputersTurretShootsMirroredArrowsAtPlayersUnitsPastItsLine) {
  turret->owner = ENEMY;
  turret->setFacing(SpriteBasic::FACING_LEFT);
  Unit* unit = blue->addUnit(Id::UNIT_WARRIOR, false);
  place(*unit, 520, 350);
  unit->disableUnit();
  ASSERT_TRUE(untilShot());
  // The arrow starts 4 to the right of the turret's position and 60 above it; the negative scale
  // below is what mirrors it.
  EXPECT_EQ(turret->shooter.arrow.x(), 250 + 4);
  EXPECT_EQ(turret->shooter.arrow.y(), 300 - 60);
  EXPECT_LT(turret->shooter.arrow.scaleX(), 0);
}

}  // namespace

namespace {

// The arrow of a shot whose target has died disappears; its hit still goes to
// the next target, once the rest of the flight time has passed.
TEST_F(TurretTest, AnArrowWhoseTargetDiedVanishesButItsHitCarriesOver) {
  Unit* first = enemyAt(280);
  ASSERT_TRUE(untilShot());
  // One more frame puts the arrow on its way before its target dies.
  battleFrame();
  first->kill(true);
  battleFrame();
  EXPECT_EQ(turret->shooter.target, nullptr);
  EXPECT_FALSE(turret->shooter.arrow.visible());
  runBattle(1);
  Unit* second = enemyAt(200);
  battleFrame();
  EXPECT_EQ(turret->shooter.target, second);
  // With the frame above and the flight time used before the first target died, 0.4 covers all
  // that is left of the flight.
  runBattle(0.4);
  EXPECT_DOUBLE_EQ(second->health(), 150 - 14);
}

}  // namespace
