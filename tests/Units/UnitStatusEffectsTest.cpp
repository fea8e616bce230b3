// The spells' effects on units: their shared multipliers and icon, their
// lengths, the freeze, the countdown and titanic growth.
#include <gtest/gtest.h>

#include "Support/BattleFixture.h"
#include "Units/Archer.h"
#include "Units/Warrior.h"

namespace {

// Casts spells on units and checks how their effects combine, how long they last and what remains
// when they end. SetUp gives the tests a fresh allied warrior whose plain values are the
// yardstick: speed 60, interval 1 s, health 150, damage 20 and reach 15. Speed, attack interval
// and buff icon are shared slots that a later spell overwrites, while the effect flags and the
// armour run on their own clocks.
class UnitStatusEffectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    unit = train<Warrior>(ALLY, Id::UNIT_WARRIOR);
  }
  bool showsBuff(std::string_view icon) const {
    // The animation pointer is tested before its name is read, so an icon without an animation
    // simply counts as not shown.
    return unit->accessories.iconBuff.visible() && unit->accessories.iconBuff.currentAnimation &&
           unit->accessories.iconBuff.currentAnimation->name == icon;
  }
  Warrior* unit = nullptr;
};

TEST_F(UnitStatusEffectsTest, HermesSpeedOverIronSkinTakesTheSharedSlotsButNotTheArmour) {
  unit->ironSkin(true);
  unit->hermesSpeed(true);
  // Twice 60: the slower pace of iron skin is replaced, not multiplied in.
  EXPECT_DOUBLE_EQ(unit->speed(), 120);
  EXPECT_DOUBLE_EQ(unit->attackTick(), 0.3);
  EXPECT_TRUE(showsBuff("speed0"));
  run(5.1);  // Hermes speed is over: everything shared goes back to neutral
  EXPECT_FALSE(unit->hermesSpeedEffect);
  EXPECT_DOUBLE_EQ(unit->speed(), 60);
  EXPECT_DOUBLE_EQ(unit->attackTick(), 1);
  EXPECT_FALSE(unit->accessories.iconBuff.visible());
  unit->hurt(40, nullptr);
  // Iron skin lets 10 of the 40 through, so 150 becomes 140. Once it has run out, the full 40
  // count and leave 100. With no attacker given, neither hit can be dodged.
  EXPECT_DOUBLE_EQ(unit->health(), 140);  // iron skin still takes three quarters off
  run(5);
  EXPECT_FALSE(unit->ironSkinEffect);
  unit->hurt(40, nullptr);
  EXPECT_DOUBLE_EQ(unit->health(), 100);
}

TEST_F(UnitStatusEffectsTest, TheEndOfHermesSpeedAlsoEndsTheSlowOfGaiasFury) {
  unit->gaiaFury(true);
  EXPECT_DOUBLE_EQ(unit->speed(), 12);
  unit->hermesSpeed(true);
  EXPECT_DOUBLE_EQ(unit->speed(), 120);
  run(5.1);
  EXPECT_TRUE(unit->gaiaFuryEffect);
  // The fury is still on, yet the speed is back to the neutral 60 and not to the slowed 12.
  EXPECT_DOUBLE_EQ(unit->speed(), 60);
}

TEST_F(UnitStatusEffectsTest, TimedEffectsRestartWhenCastAgainButAFreezeDoesNot) {
  struct Case {
    void (*cast)(Unit&);
    bool (*on)(const Unit&);
    double secondCastAt, lastsUntil;
  };
  const Case cases[] = {
      {[](Unit& u) { u.ironSkin(true); }, [](const Unit& u) { return u.ironSkinEffect; }, 6, 16},
      {[](Unit& u) { u.barbarialand(true); }, [](const Unit& u) { return u.barbarialandEffect; }, 6, 16},
      {[](Unit& u) { u.stunControl(true); }, [](const Unit& u) { return u.stunControlEffect; }, 8, 10},
  };
  for (const Case& c : cases) {
    c.cast(*unit);
    run(c.secondCastAt);
    c.cast(*unit);
    // Stops 0.1 s before the expected end and then steps 0.1 s past it. Iron skin cast at 0 and 6
    // s is on at 15.9 and off at 16.1; a freeze cast at 0 and 8 s is already off at 10.1.
    run(c.lastsUntil - c.secondCastAt - 0.1);
    EXPECT_TRUE(c.on(*unit));
    run(0.2);
    EXPECT_FALSE(c.on(*unit));
  }
}

TEST_F(UnitStatusEffectsTest, TwoCountdownsShareOneClockAndTheSkullCountsDown) {
  auto* enemy = train<Warrior>(ENEMY, Id::UNIT_WARRIOR);
  enemy->countdownOfDoom(true);
  frame();
  EXPECT_TRUE(enemy->accessories.countdownSkull.visible());
  EXPECT_EQ(enemy->accessories.countdownSkull.textField->text(), "9");
  run(4);
  enemy->countdownOfDoom(true);
  // About 8.6 s after the first cast. Had the second cast at 4 s restarted the clock, the skull
  // would be far from 0 and the enemy would outlive the next half second.
  run(4.6);
  EXPECT_EQ(enemy->accessories.countdownSkull.textField->text(), "0");
  EXPECT_TRUE(enemy->alive);
  run(0.5);
  EXPECT_FALSE(enemy->alive);
  EXPECT_FALSE(enemy->accessories.countdownSkull.visible());
  EXPECT_GT(tokensInUse(), 0);  // a normal death, loot and all
}

TEST_F(UnitStatusEffectsTest, ATitanHasFourTimesTheHealthAndDamageAndMeleeReachDoubles) {
  unit->barbarialand(true);
  unit->titanicGrowth(true);
  EXPECT_DOUBLE_EQ(unit->maxHealth(), 600);
  EXPECT_DOUBLE_EQ(unit->health(), 600);
  EXPECT_EQ(unit->accessories.healthBar.maxBarValue(), 600);
  // The bonus of 15 is added before the titan's factor: 35 * 4 = 140, not 20 * 4 + 15.
  EXPECT_DOUBLE_EQ(unit->damage(), (20 + 15) * 4);
  EXPECT_DOUBLE_EQ(unit->radiusAttack(), 30);
  // The 1.5 is there because a newly trained warrior is defending: 80 * 2 * 1.5 = 240.
  EXPECT_DOUBLE_EQ(unit->radiusVision(), 80 * 2 * 1.5);
  EXPECT_EQ(unit->scaleY(), 2);
  EXPECT_TRUE(unit->accessories.titanBuffAnim.visible());

  auto* archer = train<Archer>(ALLY, Id::UNIT_ARCHER);
  archer->titanicGrowth(true);
  // Only melee reach doubles; the archer keeps its 70 but deals 4 * 25 = 100.
  EXPECT_DOUBLE_EQ(archer->radiusAttack(), 70);
  EXPECT_DOUBLE_EQ(archer->damage(), 100);
}

TEST_F(UnitStatusEffectsTest, AUnitThawingAtTheCastleLineBesiegesAgainAtOnce) {
  blue->command = CastleBase::ATTACK_COMMAND;
  unit->attack();
  ASSERT_TRUE(runUntil([&] { return unit->isOnHostileCastle(); }, 20));
  unit->stunControl(true);
  // Just past the 10 s of the freeze, so the warrior is caught at the line before its next blow
  // begins.
  run(10.05);
  EXPECT_FALSE(unit->frozen());
  EXPECT_TRUE(unit->isOnHostileCastle());  // the command step found it at the line again
  EXPECT_EQ(unit->state, UnitState::Idle);
}

TEST_F(UnitStatusEffectsTest, AUnitKilledWhileFrozenBreaksOutOfTheIce) {
  unit->stunControl(true);
  run(0.5);
  unit->kill();
  EXPECT_FALSE(unit->frozen());
  // The kill itself ends the freeze, before a frame has run; the ice then needs its closing
  // animation to disappear.
  EXPECT_EQ(unit->accessories.iceDebuff.currentAnimation->name, "destroy");
  run(0.5);
  EXPECT_FALSE(unit->accessories.iceDebuff.visible());
}

TEST_F(UnitStatusEffectsTest, TheCallOfDutyAuraPlaysOnceAndChangesNothing) {
  unit->playCodBuff();
  EXPECT_TRUE(unit->accessories.codBuffAnim.visible());
  run(2);
  EXPECT_TRUE(unit->accessories.codBuffAnim.animationFinished);
  EXPECT_DOUBLE_EQ(unit->speed(), 60);
}

}  // namespace
