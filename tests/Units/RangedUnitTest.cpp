// The fight from a distance of the archer, the crossbow man and the ballista.
#include <gtest/gtest.h>

#include "Support/BattleFixture.h"
#include "Units/Archer.h"
#include "Units/Ballista.h"
#include "Units/CrossbowMan.h"
#include "Units/Golem.h"

namespace {

// Plays out ranged fights in simulated time and checks when a shot leaves, when it lands and what
// can still call it off. The tests place units, offer a target and run frames until a unit reaches
// a given state, so they can step in during the draw (Strike, CastleStrike) or the flight (Shot,
// CastleShot). For shots at a unit, archerAiming brings the archer as far as Fight and hands back
// the dummy, whose lost health tells the damage. Shots at the castle are read from red->hits.
class RangedUnitTest : public BattleFixture {
 protected:
  // An archer that has a target in reach and is about to shoot at it.
  Archer* archerAiming(Unit*& dummy, unsigned command = CastleBase::ATTACK_COMMAND) {
    blue->command = command;
    auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
    place(*archer, 300, 350);
    // No critical hits keeps the damage at a plain 25, and no inaccuracy takes the archer's share
    // out of the dummy's chance to dodge.
    archer->_crit = 0;
    archer->_inaccuracy = 0;
    dummy = dummyAt(350, 350);
    archer->inRange(dummy);
    // EXPECT rather than ASSERT, because Google Test's fatal checks return without a value and do
    // not compile in a function that returns a pointer.
    EXPECT_TRUE(runUntil([&] { return archer->state == UnitState::Fight; }, 5));
    return archer;
  }
};

TEST_F(RangedUnitTest, OneShotTakesTheIntervalTheDrawAndTheFlight) {
  Unit* dummy = nullptr;
  Archer* archer = archerAiming(dummy);
  int frames = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        ++frames;
        return dummy->health() < 1e6;
      },
      6));
  // 2 s of interval, 7/6 s of draw and 0.3 s of flight make about 3.47 s.
  EXPECT_NEAR(frames * kFrame, 2 + 7 / 6.0 + 0.3, 6 * kFrame);  // each timer fires strictly past its period
  EXPECT_DOUBLE_EQ(1e6 - dummy->health(), 25);
  EXPECT_FALSE(archer->arrow.visible());
}

TEST_F(RangedUnitTest, ATargetThatDiesInFlightTakesNothingAndTheMarchGoesOn) {
  Unit* dummy = nullptr;
  Archer* archer = archerAiming(dummy);
  ASSERT_TRUE(runUntil([&] { return archer->state == UnitState::Shot; }, 5));
  EXPECT_TRUE(archer->arrow.visible());
  dummy->kill(true);
  frame();
  EXPECT_FALSE(archer->arrow.visible());
  EXPECT_EQ(archer->state, UnitState::Idle);
  EXPECT_EQ(archer->target, nullptr);
}

TEST_F(RangedUnitTest, ATargetThatDiesDuringTheDrawIsShotAtOnlyOnGuard) {
  struct Case {
    unsigned command;
    bool released;
  };
  for (const Case c : {Case{CastleBase::ATTACK_COMMAND, false}, Case{CastleBase::DEFEND_COMMAND, true}}) {
    SCOPED_TRACE(c.command);
    Unit* dummy = nullptr;
    Archer* archer = archerAiming(dummy, c.command);
    ASSERT_TRUE(runUntil([&] { return archer->state == UnitState::Strike; }, 5));
    dummy->kill(true);
    bool released = false;
    for (int n = 0; n < 90; ++n) {
      frame();
      // Shot is a passing state, so it is remembered over the whole run; a look after the loop
      // would miss it.
      released = released || archer->state == UnitState::Shot;
    }
    EXPECT_EQ(released, c.released);
    EXPECT_EQ(archer->target, nullptr);
    EXPECT_FALSE(archer->arrow.visible());
    archer->kill(true);
  }
}

TEST_F(RangedUnitTest, AShotStillHitsATargetThatStepsOutOfReach) {
  Unit* dummy = nullptr;
  Archer* archer = archerAiming(dummy);
  ASSERT_TRUE(runUntil([&] { return archer->state == UnitState::Shot; }, 5));
  // That is 200 px from the archer, whose reach is 70. The 0.35 s that follow just outlast the
  // flight of 0.3 s.
  dummy->setX(500);
  run(0.35);
  EXPECT_DOUBLE_EQ(1e6 - dummy->health(), 25);
}

TEST_F(RangedUnitTest, CastleShotsAreNeverCriticalAndTheBallistaHitsSevenfold) {
  blue->command = CastleBase::ATTACK_COMMAND;
  auto* ballista = train<Ballista>(ALLY, Id::UNIT_BALLISTA);
  place(*ballista, 430, 350);
  ballista->_crit = 1;  // would always be critical on a unit
  ASSERT_TRUE(runUntil([&] { return red->hits.size() == 1; }, 10));
  // Seven times 40. As a titan the ballista deals four times as much again: 4 * 280 = 1120.
  EXPECT_EQ(red->hits[0].damage, 280);
  EXPECT_FALSE(red->hits[0].crit);
  ballista->titanicGrowth(true);
  ASSERT_TRUE(runUntil([&] { return red->hits.size() == 2; }, 10));
  EXPECT_EQ(red->hits[1].damage, 1120);
}

TEST_F(RangedUnitTest, TheArchersRangeUpgradeLengthensTheCrossbowMansReachButNotItsSight) {
  auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
  auto* crossbow = train<CrossbowMan>(ALLY, Id::UNIT_CROSSBOWMAN);
  // A defending ranged unit sees 1.15 times as far, so both must be attacking for the plain 80 and
  // 100 to show.
  crossbow->attack();
  archer->attack();
  blue->upgradeArcherRange->setCurrentUpgrade(1);
  const double bonus = blue->upgradeArcherRange->currentBuff();
  ASSERT_GT(bonus, 0);
  EXPECT_DOUBLE_EQ(archer->radiusAttack(), 70 + bonus);
  EXPECT_DOUBLE_EQ(archer->radiusVision(), 80 + bonus);
  EXPECT_DOUBLE_EQ(crossbow->radiusAttack(), 90 + bonus);
  EXPECT_DOUBLE_EQ(crossbow->radiusVision(), 100);
  // So it stops further back from the attack line.
  ASSERT_TRUE(runUntil([&] { return crossbow->isOnHostileCastle(); }, 20));
  // Without the upgrade it would stop near 620 - 90 = 530; the extra pixel allows for the last
  // step past the line.
  EXPECT_LT(crossbow->x(), 620 - 90 - bonus + 1);
}

TEST_F(RangedUnitTest, AttackSpeedLinesAreAFactorUnderTheSpellsOwnFactor) {
  auto* crossbow = train<CrossbowMan>(ALLY, Id::UNIT_CROSSBOWMAN);
  auto* ballista = train<Ballista>(ALLY, Id::UNIT_BALLISTA);
  EXPECT_DOUBLE_EQ(crossbow->attackTick(), 1.5);  // level 0 leaves the interval as it is
  EXPECT_DOUBLE_EQ(ballista->attackTick(), 3);
  blue->upgradeCrossbowManAttackSpeed->setCurrentUpgrade(1);
  blue->upgradeBallistaAttackSpeed->setCurrentUpgrade(2);
  const double crossbowFactor = blue->upgradeCrossbowManAttackSpeed->currentBuff();
  const double ballistaFactor = blue->upgradeBallistaAttackSpeed->currentBuff();
  ASSERT_LT(crossbowFactor, 1);
  ASSERT_LT(ballistaFactor, 1);
  crossbow->hermesSpeed(true);
  // The upgrade's factor and the spell's 0.3 multiply, and the spell touches only the unit it was
  // cast on.
  EXPECT_DOUBLE_EQ(crossbow->attackTick(), 1.5 * crossbowFactor * 0.3);
  EXPECT_DOUBLE_EQ(ballista->attackTick(), 3 * ballistaFactor);
}

TEST_F(RangedUnitTest, AHealthUpgradeBoughtMidLifeRaisesOnlyTheCap) {
  auto* crossbow = train<CrossbowMan>(ALLY, Id::UNIT_CROSSBOWMAN);
  blue->upgradeCrossbowManHP->setCurrentUpgrade(1);
  EXPECT_DOUBLE_EQ(crossbow->maxHealth(), 220);
  EXPECT_DOUBLE_EQ(crossbow->health(), 200);
  // The bar keeps the scale of 200 it was trained with, although the cap is now 220.
  EXPECT_EQ(crossbow->accessories.healthBar.maxBarValue(), 200);
}

TEST_F(RangedUnitTest, AUnitFrozenWhileBombardingLosesItsDrawButNotAShotInFlight) {
  blue->command = CastleBase::ATTACK_COMMAND;
  auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
  place(*archer, 560, 350);
  ASSERT_TRUE(runUntil([&] { return archer->state == UnitState::CastleShot; }, 10));
  archer->stunControl(true);
  run(1);
  EXPECT_EQ(red->hits.size(), 1u);  // the shot in flight landed
  ASSERT_TRUE(runUntil([&] { return archer->state == UnitState::CastleStrike; }, 5));
  run(3);
  EXPECT_EQ(archer->state, UnitState::CastleStrike);  // the draw stands still
  // The freeze lasts 10 s, and 1 + 3 + 6.1 = 10.1 s have passed even without the wait for the
  // draw, so it is over by now. The draw is not resumed: the archer starts again from Idle, too
  // late for a second hit within this time.
  run(6.1);
  EXPECT_FALSE(archer->frozen());
  EXPECT_EQ(archer->state, UnitState::Idle);
  EXPECT_EQ(red->hits.size(), 1u);
}

}  // namespace

namespace {

TEST_F(RangedUnitTest, AShootersProjectileDiesWithIt) {
  for (const bool instant : {false, true}) {
    SCOPED_TRACE(instant);
    blue->command = CastleBase::ATTACK_COMMAND;
    auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
    place(*archer, 560, 350);
    ASSERT_TRUE(runUntil([&] { return archer->state == UnitState::CastleShot; }, 10));
    ASSERT_TRUE(archer->arrow.visible());
    archer->kill(instant);
    run(1);
    EXPECT_FALSE(archer->arrow.visible());
    // After the slow death this clears the remains before the next round trains its archer.
    archer->kill(true);
  }
}

}  // namespace
