// Death into an explosion and a grave, the return to the pool, the instant
// recycle, and resurrection.
#include <gtest/gtest.h>

#include "Support/BattleFixture.h"
#include "Units/Archer.h"
#include "Units/Warrior.h"

namespace {

class UnitDeathTest : public BattleFixture {};

TEST_F(UnitDeathTest, AKilledUnitLeavesAGraveAndIsFreeAbout26SecondsLater) {
  auto* warrior = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  const int population = red->population;
  warrior->kill();
  EXPECT_EQ(red->population, population - 1);
  EXPECT_FALSE(warrior->visible());
  frame();
  int frames = 1;
  EXPECT_TRUE(warrior->accessories.explosion.visible());
  ASSERT_TRUE(runUntil(
      [&] {
        ++frames;
        return warrior->state == UnitState::GraveRising;
      },
      2));
  EXPECT_TRUE(warrior->accessories.grave.visible());
  EXPECT_FALSE(warrior->accessories.explosion.visible());

  // A second warrior trained meanwhile gets an object of its own.
  auto* second = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  EXPECT_NE(second, warrior);

  ASSERT_TRUE(runUntil(
      [&] {
        ++frames;
        return warrior->recycleMe;
      },
      30));
  // Explosion 13/16 s, grave up 6/16 s, 25 s standing, grave down 6/16 s.
  EXPECT_NEAR(frames * kFrame, 26.5625, 0.1);
  EXPECT_FALSE(warrior->accessories.grave.visible());
  EXPECT_EQ(warrior->state, UnitState::Free);
  EXPECT_EQ(train<Warrior>(ENEMY, Id::UNIT_WARRIOR), warrior);
}

TEST_F(UnitDeathTest, ATitansRemainsAreDrawnBigUntilItsObjectIsFree) {
  auto* warrior = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  warrior->titanicGrowth(true);
  warrior->kill();
  run(1.5);
  EXPECT_EQ(warrior->accessories.grave.scaleX(), -2);  // a computer's grave faces left
  EXPECT_EQ(warrior->accessories.explosion.scaleY(), 2);
  ASSERT_TRUE(runUntil([&] { return warrior->recycleMe; }, 30));
  EXPECT_EQ(warrior->scaleY(), 1);
  EXPECT_EQ(warrior->accessories.grave.scaleY(), 1);
  EXPECT_DOUBLE_EQ(warrior->maxHealth(), 150);
}

TEST_F(UnitDeathTest, AnInstantRecycleLeavesNoGraveAndCannotBeUndone) {
  auto* warrior = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  warrior->titanicGrowth(true);
  const int population = red->population;
  warrior->kill(true);
  EXPECT_TRUE(warrior->recycleMe);
  EXPECT_EQ(warrior->state, UnitState::Free);
  EXPECT_EQ(red->population, population - 1);
  EXPECT_EQ(warrior->scaleY(), 1);
  EXPECT_FALSE(warrior->accessories.explosion.visible());
  EXPECT_FALSE(warrior->accessories.grave.visible());
  warrior->resurect(0.6);
  EXPECT_FALSE(warrior->alive);
  EXPECT_EQ(red->population, population - 1);
}

TEST_F(UnitDeathTest, ResurrectionBringsTheDeadBackUnderTheCastlesOrder) {
  struct Case {
    unsigned command;
    Unit::Status status;
    UnitState state;
  };
  const Case cases[] = {{CastleBase::ATTACK_COMMAND, Unit::ATTACK, UnitState::Idle},
                        {CastleBase::DEFEND_COMMAND, Unit::DEFEND, UnitState::ReturnHome}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
    place(*warrior, 160, 350);
    warrior->setX(400);
    warrior->kill();
    run(3);
    blue->command = c.command;
    const int population = blue->population;
    warrior->resurect(0.6);
    EXPECT_TRUE(warrior->alive);
    EXPECT_DOUBLE_EQ(warrior->health(), 90);
    EXPECT_EQ(blue->population, population + 1);  // no limit is checked
    EXPECT_EQ(warrior->status, c.status);
    EXPECT_EQ(warrior->state, c.state);
    EXPECT_TRUE(warrior->accessories.resurrect.visible());
    run(0.5);
    EXPECT_EQ(c.status == Unit::ATTACK, warrior->velocityX > 0);  // marching on, or walking home
    // The pillar rises for 22 frames at 24 per second, then the mark shows.
    run(0.5);
    EXPECT_FALSE(warrior->accessories.resurrect.visible());
    EXPECT_TRUE(warrior->accessories.iconBuff.visible());
    warrior->kill(true);
  }
}

TEST_F(UnitDeathTest, AResurrectedUnitComesBackWithoutItsEffectsAndAtNormalSize) {
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  warrior->titanicGrowth(true);
  warrior->ironSkin(true);
  warrior->stunControl(true);
  warrior->kill();
  run(2);
  warrior->resurect(1);
  EXPECT_FALSE(warrior->ironSkinEffect);
  EXPECT_FALSE(warrior->frozen());
  EXPECT_FALSE(warrior->skipMotion);
  EXPECT_DOUBLE_EQ(warrior->speed(), 60);
  EXPECT_DOUBLE_EQ(warrior->maxHealth(), 150);
  EXPECT_DOUBLE_EQ(warrior->health(), 150);
  EXPECT_DOUBLE_EQ(warrior->damage(), 20);
  EXPECT_DOUBLE_EQ(warrior->radiusAttack(), 15);
  EXPECT_EQ(warrior->accessories.healthBar.maxBarValue(), 150);
  EXPECT_EQ(warrior->scaleY(), 1);
}

}  // namespace

namespace {

// The Black Hole frees a unit at once; trained again in the same frame, it
// must not inherit the fights of its old life.
TEST_F(UnitDeathTest, AnInstantlyRecycledUnitIsNobodysTargetAnyMore) {
  auto* hunter = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  place(*hunter, 300, 350);
  auto* prey = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  place(*prey, 380, 350);
  frame();
  ASSERT_EQ(hunter->target, prey);
  ASSERT_EQ(prey->target, hunter);
  prey->kill(true);
  EXPECT_EQ(hunter->target, nullptr);
  EXPECT_EQ(train<Warrior>(ENEMY, Id::UNIT_WARRIOR), prey);  // the newborn, at its castle
  frame();
  EXPECT_NE(hunter->target, prey);
  EXPECT_NE(hunter->state, UnitState::Chase);
}

// A besieger that sights an enemy during its castle blow or shot loses that
// blow or shot when the enemy dies before it lands, as a shot at a unit is lost
// with it; an enemy swallowed by the Black Hole is gone just the same.
TEST_F(UnitDeathTest, ABlowOrShotUnderWayIsLostWithItsTargetAlsoToTheBlackHole) {
  struct Case {
    unsigned unitId;
    UnitState during;
    double landsWithin;  // the blow or shot under way would have landed by then
  };
  const Case cases[] = {{Id::UNIT_WARRIOR, UnitState::CastleStrike, 0.5},
                        {Id::UNIT_ARCHER, UnitState::CastleStrike, 1.8},
                        {Id::UNIT_ARCHER, UnitState::CastleShot, 0.6},
                        {Id::UNIT_ARCHER, UnitState::Shot, 0.4}};
  for (const Case& c : cases) {
    for (const bool instant : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.unitId << " " << static_cast<unsigned>(c.during)
                                      << (instant ? " recycled" : ""));
      blue->command = CastleBase::ATTACK_COMMAND;
      Unit* besieger = blue->addUnit(c.unitId, false);
      place(*besieger, 620 - besieger->radiusAttack(), 350);
      Unit* enemy = nullptr;
      auto sight = [&] {
        enemy = red->addUnit(Id::UNIT_WARRIOR, false);
        place(*enemy, besieger->x() + 10, 350);
        enemy->disableUnit();
      };
      const bool shotAtEnemy = c.during == UnitState::Shot;
      if (shotAtEnemy) sight();
      ASSERT_TRUE(runUntil([&] { return besieger->state == c.during; }, 10));
      if (!shotAtEnemy) {
        sight();
        frame();
      }
      ASSERT_EQ(besieger->target, enemy);
      ASSERT_EQ(besieger->state, c.during);
      const std::size_t hits = red->hits.size();
      enemy->kill(instant);
      run(c.landsWithin);
      EXPECT_EQ(red->hits.size(), hits);
      EXPECT_EQ(besieger->target, nullptr);
      EXPECT_EQ(besieger->state, UnitState::Idle);
      if (auto* archer = dynamic_cast<Archer*>(besieger)) {
        EXPECT_FALSE(archer->arrow.visible());
      }
      // and the siege goes on
      EXPECT_TRUE(runUntil([&] { return red->hits.size() > hits; }, 6));
      besieger->kill(true);
    }
  }
}

// A besieger whose body is dragged off the line as it dies, then revived
// under the attack order, must march back and besiege again.
TEST_F(UnitDeathTest, ARevivedBesiegerDraggedOffTheLineMarchesBack) {
  blue->command = CastleBase::ATTACK_COMMAND;
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  ASSERT_TRUE(runUntil([&] { return warrior->isOnHostileCastle(); }, 20));
  warrior->kill();
  warrior->setX(450);
  run(1);
  warrior->resurect(0.6);
  EXPECT_FALSE(warrior->isOnHostileCastle());
  EXPECT_TRUE(runUntil([&] { return !red->hits.empty(); }, 20));
}

TEST_F(UnitDeathTest, ARevivedBesiegerStillAtTheLineBesiegesAgainAtOnce) {
  blue->command = CastleBase::ATTACK_COMMAND;
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  ASSERT_TRUE(runUntil([&] { return warrior->isOnHostileCastle(); }, 20));
  const double x = warrior->x();
  warrior->kill();
  run(1);
  warrior->resurect(0.6);
  frame();
  EXPECT_TRUE(warrior->isOnHostileCastle());
  EXPECT_NEAR(warrior->x(), x, 0.5);
}

TEST_F(UnitDeathTest, NothingOfAUnitsEffectsHangsOverItsRemains) {
  // Raised, and dead again before the pillar had finished.
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  warrior->kill();
  run(1);
  warrior->resurect(0.6);
  run(0.3);
  warrior->kill();
  run(2);
  EXPECT_FALSE(warrior->accessories.resurrect.visible());
  EXPECT_FALSE(warrior->accessories.iconBuff.visible());

  // Swallowed whole while every aura shows.
  auto* titan = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  titan->kill();
  run(1);
  titan->resurect(1);
  titan->titanicGrowth(true);
  titan->playCodBuff();
  titan->ironSkin(true);
  titan->kill(true);
  const UnitAccessories& parts = titan->accessories;
  for (const SpriteBitmap* overlay : {&parts.resurrect, &parts.blueBuffAnim, &parts.greenBuffAnim, &parts.redBuffAnim,
                                      &parts.codBuffAnim, &parts.titanBuffAnim, &parts.iconBuff}) {
    EXPECT_FALSE(overlay->visible());
  }
}

}  // namespace
