// The hand-to-hand fight of the five melee kinds, with their upgrades.
#include <gtest/gtest.h>

#include "Support/BattleFixture.h"
#include "Units/ElephantRider.h"
#include "Units/Golem.h"
#include "Units/HorseRider.h"
#include "Units/Villager.h"
#include "Units/Warrior.h"

namespace {

class MeleeUnitTest : public BattleFixture {};

// From the blow's start to its landing: the attack frames over their rate.
TEST_F(MeleeUnitTest, EachKindsBlowLandsAfterItsAttackAnimation) {
  struct Case {
    unsigned unitId;
    double length;
  };
  // Frames over frames per second: a warrior's six at 16 make 0.375 s.
  const Case cases[] = {{Id::UNIT_WARRIOR, 6 / 16.0},
                        {Id::UNIT_HORSERIDER, 7 / 16.0},
                        {Id::UNIT_ELEPHANTRIDER, 9 / 16.0},
                        {Id::UNIT_GOLEM, 5 / 12.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitId);
    Unit* unit = blue->addUnit(c.unitId, false);
    place(*unit, 300, 350);
    Unit* dummy = dummyAt(310, 350);
    unit->inRange(dummy);
    // A critical blow would land double and break the exact damage check below.
    unit->_crit = 0;
    ASSERT_TRUE(runUntil([&] { return unit->state == UnitState::Strike; }, 5));
    const double before = dummy->health();
    int frames = 0;
    ASSERT_TRUE(runUntil(
        [&] {
          ++frames;
          return dummy->health() < before;
        },
        2));
    // frames counts how often the condition was asked, so one less is the number of steps between
    // the first asking and the one that saw the blow.
    EXPECT_NEAR((frames - 1) * kFrame, c.length, 1.5 * kFrame);
    EXPECT_DOUBLE_EQ(before - dummy->health(), unit->damage());
    unit->kill(true);
    dummy->kill(true);
  }
}

TEST_F(MeleeUnitTest, AGolemStrikesTheCastleOneIntervalAfterReachingTheGoal) {
  red->command = CastleBase::ATTACK_COMMAND;
  auto* golem = train<Golem>(ENEMY, Id::UNIT_GOLEM);
  ASSERT_TRUE(runUntil([&] { return golem->isOnHostileCastle(); }, 30));
  EXPECT_LE(golem->x(), 180 + 30);
  int frames = 0;
  ASSERT_TRUE(runUntil(
      [&] {
        ++frames;
        return !blue->hits.empty();
      },
      5));
  // Half a second of interval and then five frames at 12 a second: about 0.917 s, give or take
  // three frames.
  EXPECT_NEAR(frames * kFrame, 0.5 + 5 / 12.0, 3 * kFrame);
  EXPECT_EQ(blue->hits[0].damage, 80);
}

TEST_F(MeleeUnitTest, UpgradesAreReadLiveButHealthStaysAsTheLifeBegan) {
  // Bought before training, the bonus is in both the starting health and the bar.
  blue->upgradeWarriorHP->setCurrentUpgrade(1);
  const double bonus = blue->upgradeWarriorHP->currentBuff();
  ASSERT_GT(bonus, 0);
  auto* trained = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  EXPECT_DOUBLE_EQ(trained->health(), 150 + bonus);
  EXPECT_EQ(trained->accessories.healthBar.maxBarValue(), 150 + bonus);

  blue->upgradeWarriorHP->setCurrentUpgrade(0);
  auto* living = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  EXPECT_DOUBLE_EQ(living->maxHealth(), 150);
  // Bought during a life, it raises maxHealth() at once, while the health and the bar's maximum
  // keep the 150 they began with.
  blue->upgradeWarriorHP->setCurrentUpgrade(1);
  EXPECT_DOUBLE_EQ(living->maxHealth(), 150 + bonus);
  EXPECT_DOUBLE_EQ(living->health(), 150);
  EXPECT_EQ(living->accessories.healthBar.maxBarValue(), 150);

  // Both sides read their own castle's lines only.
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  EXPECT_DOUBLE_EQ(enemy->maxHealth(), 150);

  // Pairs a stat's getter with the castle line that feeds it, so one loop can check them all. Each
  // row has a line of its own: a repeated one would already be at level 2 when the base value is
  // checked.
  struct Case {
    unsigned unitId;
    double (Unit::*stat)() const;
    std::unique_ptr<Upgrade> CastleBase::*line;
    double base;
  };
  const Case cases[] = {
      {Id::UNIT_HORSERIDER, &Unit::speed, &CastleBase::upgradeHorseRiderSpeed, 50},
      {Id::UNIT_HORSERIDER, &Unit::damage, &CastleBase::upgradeHorseRiderDamage, 40},
      {Id::UNIT_GOLEM, &Unit::speed, &CastleBase::upgradeGolemSpeed, 30},
      {Id::UNIT_GOLEM, &Unit::damage, &CastleBase::upgradeGolemDamage, 80},
      {Id::UNIT_ELEPHANTRIDER, &Unit::damage, &CastleBase::upgradeElephantRiderDamage, 60},
      {Id::UNIT_ELEPHANTRIDER, &Unit::maxHealth, &CastleBase::upgradeElephantRiderHP, 500},
      {Id::UNIT_WARRIOR, &Unit::damage, &CastleBase::upgradeWarriorDamage, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitId);
    Unit* unit = blue->addUnit(c.unitId, false);
    EXPECT_DOUBLE_EQ((unit->*c.stat)(), c.base);
    Upgrade& line = *(blue.get()->*c.line);
    // Raised after the unit exists, which shows that the getter asks the castle afresh.
    line.setCurrentUpgrade(2);
    EXPECT_GT(line.currentBuff(), 0);
    EXPECT_DOUBLE_EQ((unit->*c.stat)(), c.base + line.currentBuff());
  }
}

TEST_F(MeleeUnitTest, ATitanElephantWithADamageUpgradeHitsForFourTimesBoth) {
  blue->upgradeElephantRiderDamage->setCurrentUpgrade(2);  // +30
  auto* elephant = train<ElephantRider>(ALLY, Id::UNIT_ELEPHANTRIDER);
  elephant->titanicGrowth(true);
  // (60 + 30) * 4 = 360: the growth multiplies the upgrade's bonus as well as the base. The
  // critical blow below doubles that to 720.
  EXPECT_DOUBLE_EQ(elephant->damage(), 360);
  Unit* dummy = dummyAt(400, 350);
  scripted.queued = {0.0, 0.99};  // critical, not dodged
  elephant->critHurt(elephant->damage(), dummy);
  EXPECT_DOUBLE_EQ(1e6 - dummy->health(), 720);
}

TEST_F(MeleeUnitTest, AGuardDropsATargetThatDiesBeforeItLeavesItsPost) {
  auto* guard = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  frame();
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  guard->inRange(enemy);
  enemy->kill(true);
  frame();
  // The pool may hand the dead warrior's object out again as next, so this null check is what
  // proves that the old target was let go.
  EXPECT_EQ(guard->target, nullptr);
  frame();
  EXPECT_EQ(guard->state, UnitState::Idle);  // back at its post
  auto* next = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  guard->inRange(next);
  EXPECT_EQ(guard->target, next);
}

TEST_F(MeleeUnitTest, AGuardFollowsAFleeingTargetAcrossTheLaneAndThenWalksHome) {
  auto* guard = train<HorseRider>(ENEMY, Id::UNIT_HORSERIDER);
  frame();
  // A villager on its way home to x 160 takes no targets and never stops.
  auto* villager = train<Villager>(ALLY, Id::UNIT_VILLAGER);
  // Started at 600, near the guard's post at 640, so that the chase has a long way to run. The
  // large health keeps the villager alive through it.
  villager->setX(600);
  villager->defend();
  villager->setMaxHealth(1e6);
  villager->setHealth(1e6);
  guard->inRange(villager);
  run(8);
  EXPECT_EQ(guard->target, villager);
  EXPECT_LT(guard->x(), 400);
  villager->kill(true);
  frame();
  EXPECT_EQ(guard->state, UnitState::ReturnHome);
  ASSERT_TRUE(runUntil([&] { return guard->state == UnitState::Idle; }, 30));
  EXPECT_NEAR(guard->x(), 640, 1);
}

TEST_F(MeleeUnitTest, ABlowStartedWhileFrozenNeverLands) {
  struct Case {
    unsigned command;
    UnitState afterThaw;
  };
  // The standing command decides what follows the thaw: an attacker goes idle, while a defender,
  // placed away from its post, walks back.
  const Case cases[] = {{CastleBase::ATTACK_COMMAND, UnitState::Idle},
                        {CastleBase::DEFEND_COMMAND, UnitState::ReturnHome}};
  for (const Case& c : cases) {
    blue->command = c.command;
    auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
    place(*warrior, 300, 350);
    Unit* dummy = dummyAt(310, 350);
    warrior->inRange(dummy);
    ASSERT_TRUE(runUntil([&] { return warrior->state == UnitState::Strike; }, 5));
    warrior->stunControl(true);
    // Two seconds outlast the 0.375 s blow several times over. The second health check, after the
    // thaw, rules out a blow that was only postponed.
    run(2);
    EXPECT_DOUBLE_EQ(dummy->health(), 1e6);
    ASSERT_TRUE(runUntil([&] { return !warrior->frozen(); }, 9));
    EXPECT_EQ(warrior->state, c.afterThaw);
    EXPECT_DOUBLE_EQ(dummy->health(), 1e6);
    warrior->kill(true);
    dummy->kill(true);
  }
}

TEST_F(MeleeUnitTest, AUnitKilledInTheMiddleOfItsBlowNeverLandsIt) {
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  place(*warrior, 300, 350);
  Unit* dummy = dummyAt(310, 350);
  warrior->inRange(dummy);
  ASSERT_TRUE(runUntil([&] { return warrior->state == UnitState::Strike; }, 5));
  // More than a warrior's 150 health, so it dies with the blow under way; the second that follows
  // is longer than the blow takes.
  warrior->hurt(1000, nullptr);
  run(1);
  EXPECT_DOUBLE_EQ(dummy->health(), 1e6);
}

TEST_F(MeleeUnitTest, APooledVillagerKeepsItsPaceThroughEveryLife) {
  auto* villager = train<Villager>(ALLY, Id::UNIT_VILLAGER);
  const Anim* attack = nullptr;
  // Points into the unit's own animations, so once the pool has reused the villager the same
  // pointer shows the delay of its next life.
  for (const Anim& anim : villager->animations) attack = anim.name == "attack" ? &anim : attack;
  ASSERT_NE(attack, nullptr);
  const double delay = attack->delay;
  // The rate lies between 14 and 16 frames a second; the 1e-9 forgives rounding when the delay is
  // 1 / 14.
  EXPECT_GT(1 / delay, 14 - 1e-9);
  EXPECT_LT(1 / delay, 16);
  villager->kill(true);
  EXPECT_EQ(train<Villager>(ALLY, Id::UNIT_VILLAGER), villager);
  EXPECT_EQ(attack->delay, delay);
}

TEST_F(MeleeUnitTest, AVillagerFacesItsTargetByFootPosition) {
  auto* villager = train<Villager>(ALLY, Id::UNIT_VILLAGER);
  place(*villager, 300, 350);
  // Ten to the left of the villager's x of 300, so it has to turn.
  Unit* dummy = dummyAt(290, 350);
  villager->inRange(dummy);
  ASSERT_TRUE(runUntil([&] { return villager->state == UnitState::Fight; }, 5));
  EXPECT_EQ(villager->facing(), SpriteBasic::FACING_LEFT);
}

}  // namespace
