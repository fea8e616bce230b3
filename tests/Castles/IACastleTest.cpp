// The computer castle's commands, played one by one in a real battle.
#include "Castles/IACastle.h"

#include <gtest/gtest.h>

#include "Buildings/ResourceBuilding.h"
#include "GUI/TooltipSprite.h"
#include "GameStates/PlayFixture.h"
#include "LevelDatas/Script.h"
#include "Spells/Spell.h"
#include "Units/Unit.h"

namespace {

using namespace script;
using L = LevelData;

class IACastleTest : public PlayFixture {
 protected:
  // Begins the command and runs it frame by frame; the frames it took, or -1.
  int play(const ScriptCommand& command, int limit = 600) {
    red().beginCommand(command);
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (red().runCommand(command)) return frame;
    }
    return -1;
  }
};

// The enemy's spell icons sit near the stage's right edge; their names show
// whole beside the pointer, moved left only as far as they must. The drill
// master's empty sockets name nothing.
TEST_F(IACastleTest, TheSpellIconsNameTheirSpellsWholeAndEmptySocketsNothing) {
  startQuiet<LevelDataLouisJoker>();
  SpriteBitmap& power = red().spell2Icon;
  auto hover = [&](SpriteBitmap& host) -> TooltipSprite& {
    pointAt(host.x() + host.width() / 2, host.y() + host.height() / 2);
    step(2);
    return *dynamic_cast<TooltipSprite*>(host.tooltip());
  };
  TooltipSprite& hint = hover(power);
  ASSERT_TRUE(hint.background.visible());
  EXPECT_EQ(hint.text.currentText, "COUNTDOWN OF DOOM");
  EXPECT_EQ(hint.backgroundShadow.x() + hint.backgroundShadow.width(), 800);
  EXPECT_LE(hint.text.x() + 9 * 17, 800) << "every letter on the stage";
  EXPECT_EQ(hint.background.y(), Defines::mouseY + 10);
  screenshot("tooltip-right-edge");
  // The same hint where the bottom edge meets it too.
  power.setX(760);
  power.setY(440);
  hover(power);
  EXPECT_EQ(hint.backgroundShadow.x() + hint.backgroundShadow.width(), 800);
  EXPECT_EQ(hint.backgroundShadow.y() + hint.backgroundShadow.height(), 480);
  screenshot("tooltip-bottom-right-corner");

  level = std::make_shared<Quiet<LevelDataTutorial>>();
  show<PlayState>(level);
  ASSERT_TRUE(runUntil([&] { return battle().state == MatchState::Running; }, 2));
  for (SpriteBitmap* socket : {&red().spell1Icon, &red().spell2Icon}) {
    TooltipSprite& empty = hover(*socket);
    EXPECT_FALSE(empty.background.visible());
    EXPECT_FALSE(empty.backgroundShadow.visible());
  }
  screenshot("tooltip-empty-socket");
}

TEST_F(IACastleTest, TrainingFollowsItsModeAndAFullCastleSendsItsArmyOut) {
  startQuiet<LevelDataMagnus>();
  IACastle& c = red();
  c.food = 999;
  c.farm->setCurrentUpgrade(0);  // no food comes in meanwhile
  struct Case {
    UnitMode mode;
    int count;
    int framesAtMost;
    int foodSpent;
  };
  // Villagers cost 15 food and train every 2 s on their own timer.
  const Case cases[] = {{L::CHEAT_UNIT_SKIP_COOLDOWN, 3, 3, 45},
                        {L::CHEAT_UNIT_SKIP_RESOURCES, 3, 3, 0},
                        {L::CHEAT_UNIT_NONE, 2, 140, 30}};
  for (const Case& k : cases) {
    const int food = c.food;
    const int population = c.population;
    const int frames = play(train(L::UNIT_VILLAGER, k.count, k.mode));
    EXPECT_GT(frames, 0) << k.mode;
    EXPECT_LE(frames, k.framesAtMost) << k.mode;
    EXPECT_EQ(c.population - population, k.count) << k.mode;
    EXPECT_EQ(food - c.food, k.foodSpent) << k.mode;
  }
  EXPECT_EQ(play(train(L::UNIT_VILLAGER, 0, L::CHEAT_UNIT_SKIP_COOLDOWN)), 1) << "a count of 0 makes one attempt";
  EXPECT_EQ(play(train(L::UNIT_CATAPULT, 0, L::CHEAT_UNIT_SKIP_COOLDOWN)), 1);

  EXPECT_EQ(c.command, Castle::DEFEND_COMMAND);
  c.population = c.populationLimit() - 1;
  EXPECT_EQ(play(train(L::UNIT_VILLAGER, 2, L::CHEAT_UNIT_SKIP_RESOURCES), 30), -1) << "waits for room";
  EXPECT_EQ(c.command, Castle::ATTACK_COMMAND) << "the full castle ordered its army out";
}

TEST_F(IACastleTest, CastsFollowTheirSpellModesAndTheWaitFlag) {
  startQuiet<LevelDataMagnus>();
  IACastle& c = red();
  Spell& spell = *c.spell1;
  struct Case {
    SpellMode mode;
    bool timerRunning;
    double mana;  // the spell's price plus this
    bool cast;
    bool timerStarted;
  };
  const Case cases[] = {
      {L::CHEAT_SPELL_NONE, false, 1, true, true},        {L::CHEAT_SPELL_NONE, false, 0, false, false},
      {L::CHEAT_SPELL_NONE, true, 1, false, true},        {L::CHEAT_SPELL_COOLDOWN, true, 1, true, true},
      {L::CHEAT_SPELL_COOLDOWN, false, 1, true, false},   {L::CHEAT_SPELL_RESOURCES, false, -100, true, true},
      {L::CHEAT_SPELL_RESOURCES, true, 100, false, true}, {L::CHEAT_SPELL_ALL, true, -100, true, true},
      {SpellMode(7), false, 1000, false, false},
  };
  for (const Case& k : cases) {
    spell.casting = false;
    c.spell1CD = Cooldown(spell.cooldown);
    if (k.timerRunning) c.spell1CD.start();
    c.mana = spell.mana + k.mana;
    EXPECT_EQ(c.castSpell1(k.mode), k.cast) << k.mode << " " << k.timerRunning << " " << k.mana;
    EXPECT_EQ(c.spell1CD.onCooldown, k.timerStarted) << k.mode << " " << k.timerRunning;
  }
  spell.casting = false;
  c.mana = 0;
  EXPECT_EQ(play(castSpell1(L::CHEAT_SPELL_NONE, L::DONT_WAIT)), 1) << "one try, then on";
  EXPECT_EQ(play(castSpell1(L::CHEAT_SPELL_NONE), 20), -1) << "tries every frame until it is cast";
}

TEST_F(IACastleTest, WaitsAndLocksAndAnUnknownCommandHolds) {
  startQuiet<LevelDataMagnus>();
  IACastle& c = red();
  // Thirty frames make half a second give or take the clock's rounding, so the
  // wait ends on the thirtieth or, when that lands exactly on it, the next.
  const int waited = play(wait(0.5));
  EXPECT_TRUE(waited == 30 || waited == 31) << waited;
  EXPECT_EQ(play(waitAllDead()), 1);
  EXPECT_EQ(play(lockMana(76)), 1);
  EXPECT_EQ(blue().lockMana, 76);
  EXPECT_EQ(play(haxCooldown()), 1);
  EXPECT_DOUBLE_EQ(blue().spell1Button->cooldownTick, 3);
  EXPECT_EQ(play(lockHp(true)), 1);
  EXPECT_TRUE(c.hpLocked);
  EXPECT_EQ(play(ScriptCommand(999, {}), 60), -1);

  // The player's army crossing the middle ends the wait, polled ten times a second.
  ScriptCommand crossing = waitAllyRightSide();
  c.beginCommand(crossing);
  blue().food = 999;
  ASSERT_TRUE(blue().buildVillager(Castle::ALLY));
  auto* villager = dynamic_cast<Unit*>(Defines::allies->back());
  step();
  EXPECT_FALSE(c.runCommand(crossing));
  villager->setX(401);
  int frames = 0;
  while (!c.runCommand(crossing) && frames < 20) {
    villager->setX(401);
    step();
    ++frames;
  }
  EXPECT_LE(frames, 7);
}

TEST_F(IACastleTest, NullMagicLocksTheSpellTimersUntilTheEffectEnds) {
  startQuiet<LevelDataMagnus>();
  IACastle& c = red();
  c.spell1CD.start();
  run(1);
  c.nullMagic(true);
  EXPECT_NEAR(c.spell1CD.cooldownNullSpellTick, 10 + c.spell1CD.cooldownTick - 1, 0.05);
  EXPECT_EQ(c.spell2CD.state(), Cooldown::State::Locked);
  EXPECT_FALSE(c.castSpell2(L::CHEAT_SPELL_RESOURCES));
  run(10.1);
  EXPECT_FALSE(c.nullMagicEffect);
  EXPECT_FALSE(c.spell1CD.onCooldown) << "what remained of the recharge is forgiven";
  EXPECT_FALSE(c.spell2CD.onCooldown);
}

}  // namespace
