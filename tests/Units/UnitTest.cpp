// The unit's core: orders, marching, targets, hits with dodge and critical
// rolls, damage numbers, loot counts and the lane band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/UpMovingText.h"
#include "Support/BattleFixture.h"
#include "Units/Archer.h"
#include "Units/ElephantRider.h"
#include "Units/Golem.h"
#include "Units/HorseRider.h"
#include "Units/Villager.h"
#include "Units/Warrior.h"
#include "Utils/MovieClip/MovieClipUtils.h"

namespace {

// Checks the rules that units share: how castle orders turn into marching, how targets are taken
// and dropped, how a hit is rolled and shown, and where a unit comes to rest. The tests steer
// units by position and by the castle's command, then let frames run and read state, status and
// velocity. Chance is taken out by filling scripted.queued, whose values are used up from the
// front as draws are made. Allies have their home on the left and march right; enemies mirror
// them, which is why many checks depend on the side.
class UnitTest : public BattleFixture {
 protected:
  // The red text handed out last.
  UpMovingText* lastText() const {
    // Goes by the order of the pool: the last element still in use wins, and null comes back when
    // none is.
    UpMovingText* last = nullptr;
    for (const auto& element : poolRedText.elements) {
      if (!element->recycleMe) last = dynamic_cast<UpMovingText*>(element.get());
    }
    return last;
  }
  int textsInUse() const { return inUse(poolRedText); }
};

TEST_F(UnitTest, MarchesToTheGoalLineAndStrikesTheCastleAfterOneInterval) {
  blue->command = CastleBase::ATTACK_COMMAND;
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  ASSERT_TRUE(runUntil([&] { return warrior->isOnHostileCastle(); }, 20));
  // The goal is 620 less the warrior's reach of 15, so it stops at 605 or up to 2 px further,
  // where its last step carried it.
  EXPECT_GE(warrior->x(), 620 - 15);
  EXPECT_LT(warrior->x(), 620 - 13);
  EXPECT_EQ(warrior->velocityX, 0);
  frame();
  EXPECT_EQ(warrior->attacking, Unit::ATTACKING_CASTLE);

  // One full interval (1 s), then the blow (6 frames at 16 per second).
  int frames = 1;
  // The count starts at 1 for the frame already run above. The total to meet is 1 + 6/16 = 1.375
  // s.
  ASSERT_TRUE(runUntil(
      [&] {
        ++frames;
        return !red->hits.empty();
      },
      5));
  EXPECT_NEAR(frames * kFrame, 1.375, 3 * kFrame);
  EXPECT_EQ(red->hits[0].damage, 20);
  EXPECT_EQ(red->hits[0].from, warrior);
  EXPECT_FALSE(red->hits[0].crit);
}

TEST_F(UnitTest, TheFirstEnemyOfferedStaysTheTargetWhileAnotherComesCloser) {
  auto* guard = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  place(*guard, 300, 350);
  auto* first = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  place(*first, 400, 350);
  auto* second = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  // At 110 px the second enemy is also within the guard's defending sight of 120, so both are on
  // offer from the start.
  place(*second, 410, 350);
  frame();
  EXPECT_EQ(guard->target, first);
  // Only 20 px away now, against 100 for the first: distance does not make a unit change a target
  // it already has.
  second->setX(320);
  frame();
  EXPECT_EQ(guard->target, first);
}

TEST_F(UnitTest, DefendingWidensTheSightOfMeleeMoreThanOfRanged) {
  auto* warrior = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
  // Units start out defending: 80 * 1.5 = 120 for melee, 80 * 1.15 = 92 for ranged. The order to
  // attack brings both back to 80.
  EXPECT_DOUBLE_EQ(warrior->radiusVision(), 120);
  EXPECT_DOUBLE_EQ(archer->radiusVision(), 80 * 1.15);
  warrior->attack();
  archer->attack();
  EXPECT_DOUBLE_EQ(warrior->radiusVision(), 80);
  EXPECT_DOUBLE_EQ(archer->radiusVision(), 80);
}

// The chance to dodge a unit's blow is (own dodge + attacker's inaccuracy) / 2.
TEST_F(UnitTest, DodgesABlowWhenTheDrawFallsBelowTheSharedChance) {
  struct Case {
    unsigned attackerId, victimId;
    double draw;
    bool dodged;
  };
  const Case cases[] = {
      {Id::UNIT_VILLAGER, Id::UNIT_WARRIOR, 0.1249, true},  // (0.05 + 0.2) / 2 = 0.125
      {Id::UNIT_VILLAGER, Id::UNIT_WARRIOR, 0.1251, false},
      {Id::UNIT_WARRIOR, Id::UNIT_ELEPHANTRIDER, 0.5004, true},  // (1 + 0.001) / 2 = 0.5005
      {Id::UNIT_WARRIOR, Id::UNIT_ELEPHANTRIDER, 0.5006, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attackerId << " on " << c.victimId << " drawing " << c.draw);
    Unit* attacker = blue->addUnit(c.attackerId, false);
    Unit* victim = red->addUnit(c.victimId, false);
    const double before = victim->health();
    // The first value decides the dodge. The cases lie 0.0001 on either side of the chance, so
    // 0.1249 dodges at 0.125 and 0.1251 does not.
    scripted.queued = {c.draw, 0.5};
    victim->hurt(10, attacker);
    EXPECT_EQ(victim->health(), c.dodged ? before : before - 10);
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->currentText, c.dodged ? "DODGE" : "10");
    victim->kill(true);
    attacker->kill(true);
  }
}

TEST_F(UnitTest, AHitFromNobodyIsNeverDodged) {
  auto* elephant = train<ElephantRider>(ENEMY, Id::UNIT_ELEPHANTRIDER);
  // A draw of 0 would be dodged at any chance above zero, and this rider's is about one half
  // against a warrior. Full damage and an untouched queue show that no roll took place.
  scripted.queued = {0.0};
  elephant->hurt(14, nullptr);
  EXPECT_EQ(elephant->health(), 500 - 14);
  EXPECT_EQ(scripted.queued.size(), 1u);  // no draw was made
}

TEST_F(UnitTest, ACriticalBlowOnIronSkinTakesAQuarterOfTheDoubledDamage) {
  auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
  auto* victim = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  victim->ironSkin(true);
  // The critical roll comes first, in critHurt, and the dodge roll after it, so the order of these
  // two values matters.
  scripted.queued = {0.0, 0.99};  // critical, not dodged
  archer->critHurt(25, victim);
  // 25 doubled is 50, and iron skin lets a quarter through: 12.5. The text shows it rounded up to
  // 13, at twice the normal size.
  EXPECT_DOUBLE_EQ(victim->health(), 150 - 12.5);
  ASSERT_NE(lastText(), nullptr);
  EXPECT_EQ(lastText()->currentText, "13");
  EXPECT_EQ(lastText()->scaleX(), 2);
}

TEST_F(UnitTest, TheKillingBlowShowsItsNumberAndALaterHitShowsNothing) {
  auto* victim = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  victim->hurt(500, nullptr);
  EXPECT_FALSE(victim->alive);
  // The number is the whole blow, not the 150 health that was left to take.
  EXPECT_EQ(lastText()->currentText, "500");
  // The earlier text may still be floating, so the count of texts is compared and not whether one
  // exists.
  const int shown = textsInUse();
  victim->hurt(10, nullptr);
  EXPECT_EQ(textsInUse(), shown);
}

TEST_F(UnitTest, AGuardAtHomeTakesWhoeverHitsItEvenFromAfarAndEvenWhenItDodges) {
  auto* guard = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  frame();
  ASSERT_EQ(guard->state, UnitState::Idle);
  auto* archer = train<Archer>(ENEMY, Id::UNIT_ARCHER);  // 480 px away, far beyond sight
  scripted.queued = {0.0, 0.5};                          // dodged
  guard->hurt(25, archer);
  EXPECT_EQ(guard->health(), 150);
  EXPECT_EQ(guard->target, archer);
  // The target is set at once by the hit; these two frames let the guard leave its post and start
  // the chase.
  frame();
  frame();
  EXPECT_FALSE(guard->isOnFriendlyCastle());
  EXPECT_EQ(guard->state, UnitState::Chase);
}

TEST_F(UnitTest, AFrozenUnitIgnoresSightingsAndTakesTheFirstOneAfterThawing) {
  auto* guard = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  guard->stunControl(true);
  guard->inRange(enemy);
  EXPECT_EQ(guard->target, nullptr);
  // Ending the freeze does not bring back the sighting missed during it; the enemy has to be
  // offered again.
  guard->stunControl(false);
  guard->inRange(enemy);
  EXPECT_EQ(guard->target, enemy);
}

TEST_F(UnitTest, AUnitWalkingHomeDropsEveryTargetUntilItIsBack) {
  auto* unit = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  unit->setX(400);  // away from its home at 160
  unit->defend();
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  // The enemy is offered twice with a frame between, as one refusal could come from the order just
  // given rather than from the walk itself.
  unit->inRange(enemy);
  frame();
  EXPECT_EQ(unit->target, nullptr);
  unit->inRange(enemy);
  frame();
  EXPECT_EQ(unit->target, nullptr);
  EXPECT_EQ(unit->state, UnitState::ReturnHome);
  EXPECT_LT(unit->velocityX, 0);
}

TEST_F(UnitTest, AGuardThatChasedBehindItsHomeLineStopsThereWhenTheTargetDies) {
  auto* guard = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  place(*guard, 300, 350);
  frame();
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  place(*enemy, 250, 350);
  // Frozen, the enemy stays at 250, behind the guard's home at 300, and does not fight back, so
  // the guard must come to it.
  enemy->stunControl(true);
  guard->inRange(enemy);
  ASSERT_TRUE(runUntil([&] { return guard->state == UnitState::Fight; }, 5));
  enemy->kill();
  frame();
  frame();
  EXPECT_EQ(guard->state, UnitState::Idle);
  // For an ally, standing left of its home line already counts as being home, so it rests where
  // the fight ended and does not walk back up to 300.
  EXPECT_LT(guard->x(), 300);
  EXPECT_EQ(guard->velocityX, 0);
}

TEST_F(UnitTest, OutsideTheLaneBandALivingUnitIsOrderedAgainEveryFrame) {
  blue->command = CastleBase::ATTACK_COMMAND;
  auto* unit = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  unit->setY(255);
  for (int n = 0; n < 3; ++n) {
    // Target and state are forced anew in each round; if only the first frame gave the order
    // again, the later rounds would find them still set.
    unit->target = enemy;
    unit->state = UnitState::Chase;
    frame();
    EXPECT_EQ(unit->target, nullptr);
    EXPECT_EQ(unit->state, UnitState::Idle);
    EXPECT_EQ(unit->status, Unit::ATTACK);
  }
  unit->kill();
  frame();
  EXPECT_EQ(unit->state, UnitState::Exploding);  // the dead go on dying wherever they lie
}

TEST_F(UnitTest, RetargetingAStoppedUnitLeavesItDefending) {
  auto* unit = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  unit->disableUnit();
  unit->retarget();
  EXPECT_EQ(unit->status, Unit::DEFEND);
  // The castle's command is untouched here, so the new order is to defend, and that overrides the
  // stop.
  EXPECT_EQ(unit->state, UnitState::ReturnHome);
}

// Draws = maxHealth / 25 + damage / 5 + (crit + dodge) / 2 * 10 + (5 - interval), rounded.
TEST_F(UnitTest, AComputerUnitSpillsLootByItsStatsAndAPlayersUnitNone) {
  struct Case {
    unsigned side, unitId;
    bool instant;
    int draws;
  };
  const Case cases[] = {
      {ENEMY, Id::UNIT_ELEPHANTRIDER, false, 43}, {ENEMY, Id::UNIT_GOLEM, false, 42},
      {ENEMY, Id::UNIT_HORSERIDER, false, 24},    {ENEMY, Id::UNIT_WARRIOR, false, 15},
      {ENEMY, Id::UNIT_VILLAGER, false, 8},       {ENEMY, Id::UNIT_CROSSBOWMAN, false, 23},
      {ENEMY, Id::UNIT_BALLISTA, false, 17},      {ALLY, Id::UNIT_WARRIOR, false, 0},
      {ENEMY, Id::UNIT_WARRIOR, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unitId << (c.instant ? " recycled" : ""));
    Unit* unit = castleOf(c.side).addUnit(c.unitId, false);
    const int before = tokensInUse();
    // For a warrior, 150 / 25 + 20 / 5 + (5 - 1) = 14, and its critical and dodge chances lift
    // that to 15. An instant recycle spills nothing, even for an enemy.
    unit->kill(c.instant);
    EXPECT_EQ(tokensInUse() - before, c.draws);
    run(2);  // the tokens land or vanish
  }
}

TEST_F(UnitTest, AccessoriesFollowTheAnchor) {
  auto* unit = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  unit->setX(300);
  unit->setY(350);
  const UnitAccessories& parts = unit->accessories;
  // No frame is run: moving the unit moves its parts at once. The icons hang on one another, so
  // the bar's left edge at 287 leads to the buff icon at 293 and the debuff icon at 307. A change
  // to the bar's offset shifts them too.
  EXPECT_DOUBLE_EQ(parts.healthBar.x(), 300 - 13);
  EXPECT_DOUBLE_EQ(parts.healthBar.y(), 350 - 23 - 4 - 2);
  EXPECT_DOUBLE_EQ(parts.iconBuff.x(), 287 + 6);
  EXPECT_DOUBLE_EQ(parts.iconDebuff.x(), 293 + 6 + 6 + 2);
  EXPECT_DOUBLE_EQ(parts.iceDebuff.y(), 351);
  EXPECT_DOUBLE_EQ(parts.blueBuffAnim.x(), 300);
}

}  // namespace

namespace {

// A titan's centre stands twice as high over its feet; aimed at a goal or a
// home low in the lane, its feet would leave the band and it would be ordered
// again every frame, never arriving.
TEST_F(UnitTest, ATitanLowInTheLaneKeepsItsFeetInTheBand) {
  for (const unsigned command : {CastleBase::ATTACK_COMMAND, CastleBase::DEFEND_COMMAND}) {
    for (const unsigned unitId : {Id::UNIT_GOLEM, Id::UNIT_ELEPHANTRIDER}) {
      SCOPED_TRACE(testing::Message() << command << " " << unitId);
      blue->command = command;
      blue->spawnY = blue->goalY = 390;
      // Set on the castle before the unit is added, so that it arrives as a titan and its first
      // march is already aimed as one.
      blue->titanicGrowth = true;
      Unit* titan = blue->addUnit(unitId, false);
      ASSERT_EQ(titan->scaleY(), 2);
      if (command == CastleBase::ATTACK_COMMAND) {
        titan->hermesSpeed(true);  // the speed changes, so the march is aimed anew
      } else {
        titan->setX(400);
        titan->defend();
      }
      double lowest = 0;
      const bool arrived = runUntil(
          [&] {
            // y grows downwards, so the largest value is the lowest point of the whole walk; the
            // end position alone could hide a dip out of the band.
            lowest = std::max(lowest, titan->y());
            // Under attack, arriving means a blow has reached the castle; on defence, it means the
            // unit has settled at home.
            return command == CastleBase::ATTACK_COMMAND ? !red->hits.empty() : titan->state == UnitState::Idle;
          },
          40);
      EXPECT_TRUE(arrived);
      EXPECT_LE(lowest, Defines::BOT_LIMIT);
      titan->kill(true);
      // Otherwise the next round would count this round's hit as its own arrival.
      red->hits.clear();
    }
  }
}

TEST_F(UnitTest, NormalSizedUnitsAimStraightAtTheirGoal) {
  blue->command = CastleBase::ATTACK_COMMAND;
  blue->spawnY = blue->goalY = 390;
  for (const unsigned unitId : {Id::UNIT_VILLAGER, Id::UNIT_WARRIOR, Id::UNIT_GOLEM, Id::UNIT_BALLISTA,
                                Id::UNIT_HORSERIDER, Id::UNIT_ELEPHANTRIDER, Id::UNIT_ARCHER, Id::UNIT_CROSSBOWMAN}) {
    SCOPED_TRACE(unitId);
    Unit* unit = blue->addUnit(unitId, false);
    SpriteBitmap straight(nullptr);
    // Offers the centre of the real unit but motion fields of its own, so the expected course can
    // be worked out without disturbing the unit.
    struct Probe {
      const Unit& unit;
      double centerSpriteX() const { return unit.centerSpriteX(); }
      double centerSpriteY() const { return unit.centerSpriteY(); }
      double velocityX = 0, velocityY = 0, accelerationX = 0, accelerationY = 0, maxVelocityX = 0, maxVelocityY = 0;
    } probe{*unit};
    // 620 is the castle line and 390 the goalY set above. A normal-sized unit must get exactly
    // this course, with no correction for its height.
    MovieClipUtils::moveTowardsPoint(probe, 620, 390, unit->speed(), 0, MovieClipUtils::MAX_VELOCITY_ATTRIBUTE);
    EXPECT_DOUBLE_EQ(unit->maxVelocityX, probe.maxVelocityX);
    EXPECT_DOUBLE_EQ(unit->maxVelocityY, probe.maxVelocityY);
    unit->kill(true);
  }
}

// The walk home aims the picture's centre at home. Where the centre leads the
// feet, a unit that is slow, a titan, or that comes in at a slant settles with
// its centre on the line and its feet just short; judged by the feet alone it
// would hover there for ever, dropping every target.
TEST_F(UnitTest, AUnitWalkingHomeNeverHoversShortOfTheLine) {
  struct Case {
    unsigned side, unitId;
    void (*effect)(Unit&);
    // Most cases walk level along 390. The last villager starts at 390 with its home at 300, so it
    // comes in at a slant.
    double fromX = 400, fromY = 390, homeY = 390;
  };
  const Case cases[] = {{ALLY, Id::UNIT_BALLISTA, [](Unit& u) { u.ironSkin(true); }},
                        {ALLY, Id::UNIT_BALLISTA, [](Unit& u) { u.gaiaFury(true); }},
                        {ALLY, Id::UNIT_BALLISTA, [](Unit& u) { u.titanicGrowth(true); }},
                        {ENEMY, Id::UNIT_ARCHER, [](Unit& u) { u.titanicGrowth(true); }},
                        {ENEMY, Id::UNIT_WARRIOR, nullptr},
                        {ENEMY, Id::UNIT_WARRIOR, [](Unit& u) { u.gaiaFury(true); }, 600},
                        {ENEMY, Id::UNIT_VILLAGER, nullptr, 540, 390, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.unitId << " from " << c.fromX);
    // Set before the unit is added, because its home is fixed from the castle's spawn point.
    castleOf(c.side).spawnY = c.homeY;
    Unit* unit = castleOf(c.side).addUnit(c.unitId, false);
    if (c.effect) c.effect(*unit);
    unit->setX(c.fromX);
    unit->setY(c.fromY);
    unit->defend();
    // The limit is generous because a unit under Gaia's fury walks at a fifth of its speed.
    EXPECT_TRUE(runUntil([&] { return unit->state == UnitState::Idle; }, 60));
    EXPECT_TRUE(unit->isOnFriendlyCastle());
    // The feet may stop a little short while the centre is on the line, but not by more than this.
    EXPECT_LT(std::fabs(unit->x() - unit->startingPositionX), 5.5);
    unit->kill(true);
  }
}

// A unit whose walk carries its feet over the line is home only once they are
// there: judged by its centre, one whose centre leads its feet would stop short.
TEST_F(UnitTest, AUnitWalkingHomeStopsWithItsFeetAtTheLine) {
  struct Case {
    unsigned unitId;
    void (*effect)(Unit&);
  };
  const Case cases[] = {{Id::UNIT_VILLAGER, nullptr},
                        {Id::UNIT_WARRIOR, nullptr},
                        {Id::UNIT_GOLEM, nullptr},
                        {Id::UNIT_BALLISTA, nullptr},
                        {Id::UNIT_HORSERIDER, nullptr},
                        {Id::UNIT_ELEPHANTRIDER, nullptr},
                        {Id::UNIT_ARCHER, nullptr},
                        {Id::UNIT_CROSSBOWMAN, nullptr},
                        {Id::UNIT_VILLAGER, [](Unit& u) { u.gaiaFury(true); }},
                        {Id::UNIT_WARRIOR, [](Unit& u) { u.ironSkin(true); }},
                        {Id::UNIT_CROSSBOWMAN, [](Unit& u) { u.gaiaFury(true); }}};
  for (const unsigned side : {ALLY, ENEMY}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << side << " " << c.unitId << (c.effect ? " slowed" : ""));
      castleOf(side).spawnY = 390;
      Unit* unit = castleOf(side).addUnit(c.unitId, false);
      if (c.effect) c.effect(*unit);
      unit->setX(400);
      unit->defend();
      EXPECT_TRUE(runUntil([&] { return unit->state == UnitState::Idle; }, 60));
      // An ally walks home to the left and an enemy to the right, so "at or past the line" is the
      // opposite comparison for each side.
      if (side == ALLY) {
        EXPECT_LE(unit->x(), unit->startingPositionX);
      } else {
        EXPECT_GE(unit->x(), unit->startingPositionX);
      }
      unit->kill(true);
    }
  }
}

// After the battle every unit stands still; an effect running out must not
// send it off towards its goal or home.
TEST_F(UnitTest, AStoppedUnitStaysPutWhenAnEffectEndsOrItStandsOutsideTheBand) {
  struct Case {
    void (*effect)(Unit&);
    double length;
  };
  const Case cases[] = {{[](Unit& u) { u.ironSkin(true); }, 10},
                        {[](Unit& u) { u.hermesSpeed(true); }, 5},
                        {[](Unit& u) { u.gaiaFury(true); }, 20},
                        {[](Unit& u) { u.stunControl(true); }, 10}};
  for (const Case& c : cases) {
    blue->command = CastleBase::ATTACK_COMMAND;
    Unit* unit = blue->addUnit(Id::UNIT_WARRIOR, false);
    place(*unit, 300, 350);
    c.effect(*unit);
    // The effect is still running when the unit is stopped. The second run ends 2 s after the
    // effect's cast length, for Hermes speed 1 + 6 = 7 s against 5, so the effect always runs out
    // on a stopped unit.
    run(1);
    unit->disableUnit();
    const double x = unit->x(), y = unit->y();
    run(c.length + 1);
    EXPECT_FLOAT_EQ(unit->x(), x);
    EXPECT_FLOAT_EQ(unit->y(), y);
    EXPECT_EQ(unit->status, Unit::STOP);
    unit->kill(true);
  }
  Unit* unit = blue->addUnit(Id::UNIT_WARRIOR, false);
  // Outside the band a living unit would normally be ordered again every frame; a stopped one must
  // be left alone.
  unit->setY(450);
  unit->disableUnit();
  run(1);
  EXPECT_EQ(unit->status, Unit::STOP);
  EXPECT_FLOAT_EQ(unit->y(), 450);
}

}  // namespace

namespace {

TEST_F(UnitTest, AFightShowsBodiesBarsNumbersAndLootOnTheField) {
  for (const unsigned side : {ALLY, ENEMY}) {
    castleOf(side).command = CastleBase::ATTACK_COMMAND;
    // Each side sends its four kinds out at 330, 355, 380 and 405, so they are spread over the
    // lane.
    castleOf(side).spawnY = 330;
    for (const unsigned kind : {Id::UNIT_WARRIOR, Id::UNIT_ARCHER, Id::UNIT_GOLEM, Id::UNIT_HORSERIDER}) {
      castleOf(side).addUnit(kind, false);
      castleOf(side).spawnY += 25;
    }
  }
  // Only a computer's unit spills loot, so the first token means that an enemy has died.
  ASSERT_TRUE(runUntil([&] { return tokensInUse() > 0; }, 30));
  run(0.3);
  for (SpriteBasic* object : entitiesGame) {
    auto* unit = dynamic_cast<Unit*>(object);
    // The list holds other objects as well, and units waiting in the pool have nothing to show, so
    // both are passed over.
    if (!unit || unit->recycleMe) continue;
    EXPECT_EQ(unit->sprite->parent(), &gameMC);
    // Holds both ways: the living show their bar, and a unit that is exploding or under its grave
    // does not.
    EXPECT_EQ(unit->accessories.healthBar.visible(), unit->alive);
    // Nothing is drawn where no unit stands (a picture left at the origin).
    for (const SpriteBitmap* part : {&unit->accessories.explosion, &unit->accessories.grave}) {
      if (part->visible()) {
        EXPECT_NEAR(part->x(), unit->x(), 40);
      }
    }
  }
  // Taken last, while bodies, remains and loot are still on the field.
  screenshot("units-fight");
}

}  // namespace
