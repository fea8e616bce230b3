/*
 * Checks script commands both at compile time and at run time. The concepts ask whether a builder
 * such as train accepts given argument types, and the static_asserts fix the answers, so a
 * loosened signature stops the build. The tests then build commands and check their printed form
 * and their typed readers, which must also cope with arguments left out.
 */
#include "LevelDatas/ScriptCommand.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/ResourcePool.h"
#include "LevelDatas/Script.h"

namespace {

using namespace script;
using L = LevelData;

// A slip in a level's script must not compile.
template <class... A>
concept Trains = requires(A... a) {
  train(a...);
};
template <class... A>
concept Casts = requires(A... a) {
  castSpell1(a...);
};
template <class... A>
concept Says = requires(A... a) {
  say(a...);
};
template <class... A>
concept Waits = requires(A... a) {
  wait(a...);
};
template <class... A>
concept CapsMana = requires(A... a) {
  lockMana(a...);
};

// The call depends on the template's types, so a refused one makes the concept false instead of
// breaking the build. That is what lets the negated checks compile.
static_assert(Trains<UnitId, int, UnitMode> && Trains<UnitId, int>);
static_assert(!Trains<UnitId, UnitId, UnitMode>, "a kind where the count belongs");
static_assert(!Trains<int, int, UnitMode>, "a count where the kind belongs");
static_assert(!Trains<UnitId, double, UnitMode>, "a fraction of a unit");
static_assert(!Trains<UnitId, int, SpellMode>, "a spell mode in a train command");
static_assert(Casts<SpellMode, WaitFlag> && Casts<SpellMode>);
static_assert(!Casts<UnitMode>, "a unit mode in a cast command");
static_assert(!Casts<SpellMode, SpellMode>, "a spell mode in the flag's place");
static_assert(!Casts<SpellMode, bool>, "a bare flag");
static_assert(Says<const char*, Clickable>);
static_assert(!Says<const char*, bool>, "a bare true for the clickable flag");
static_assert(Waits<int> && Waits<double>);
static_assert(!Waits<UnitId> && !Waits<bool>, "an id or a flag as a time");
static_assert(CapsMana<int> && !CapsMana<SpellMode> && !CapsMana<double>);

struct PrintCase {
  ScriptCommand command;
  std::string printed;
};

TEST(ScriptCommand, PrintsItsNumericElementsJoinedByCommas) {
  // The command's code comes first, then its numbers: 1001 for train, 402 for the kind, 3 for the
  // count, 0 for the mode. A mode left out prints nothing, so the second row ends at its count.
  // Text and pictures are skipped: the first message prints only typing time 1, hold time 2 and
  // flag 0.
  const PrintCase cases[] = {
      {train(L::UNIT_WARRIOR, 3, L::CHEAT_UNIT_NONE), "1001,402,3,0"},
      {train(L::UNIT_GOLEM, 2), "1001,403,2"},
      {wait(2.5), "1004,2.5"},
      {wait(0.1), "1004,0.1"},
      {attack(), "1008"},
      {castSpell1(L::CHEAT_SPELL_NONE, L::WAIT), "1012,0,0"},
      {castSpell2(L::CHEAT_SPELL_ALL), "1013,3"},
      {say("Not in the log,\nnot even its break", NOT_CLICKABLE), "1005,1,2,0"},
      {say("Hold it", CLICKABLE, LESSON_HOLD), "1005,1,1000,1"},
      {lesson("Click", L::TUTORIAL_PRESS_ATTACK), "1015,1,1000,1,1514"},
      {helpScreen(ResourcePool::ImgTutorialGolem), "1020"},
      {lockHp(true), "1017,1"},
      {lockMana(-1), "1019,-1"},
  };
  for (const PrintCase& c : cases) EXPECT_EQ(c.command.toString(), c.printed);
}

TEST(ScriptCommand, MissingArgumentsReadAsZeroAndFlagsByTheirTruth) {
  const ScriptCommand unpaced = train(L::UNIT_GOLEM, 2);
  // The code counts as an element: code, kind and count make 3, so unitMode below reads past the
  // last one.
  EXPECT_EQ(unpaced.size(), 3);
  EXPECT_EQ(unpaced.unit(), L::UNIT_GOLEM);
  EXPECT_EQ(unpaced.count(), 2);
  EXPECT_EQ(unpaced.unitMode(), L::CHEAT_UNIT_NONE);

  // The wait flag: missing and WAIT retry every frame, anything else is one try.
  EXPECT_FALSE(castSpell1(L::CHEAT_SPELL_ALL).waitFlag());
  EXPECT_FALSE(castSpell1(L::CHEAT_SPELL_NONE, L::WAIT).waitFlag());
  EXPECT_TRUE(castSpell1(L::CHEAT_SPELL_NONE, L::DONT_WAIT).waitFlag());
  // The cast puts a spell mode where the signature refuses one, to show that a value from another
  // enum also reads as true.
  EXPECT_TRUE(castSpell1(L::CHEAT_SPELL_NONE, static_cast<L::WaitFlag>(L::CHEAT_SPELL_COOLDOWN)).waitFlag());
  EXPECT_EQ(castSpell2(L::CHEAT_SPELL_ALL, L::DONT_WAIT).spellMode(), L::CHEAT_SPELL_ALL);

  // A message without its optional arguments takes no clicks and shows no arrow.
  const ScriptCommand bare(L::COMMAND_MSG_ENEMY, "Hi", {1, 2});
  EXPECT_EQ(bare.text(), "Hi");
  EXPECT_EQ(bare.holdSeconds(), 2);
  EXPECT_FALSE(bare.clickable());
  EXPECT_EQ(bare.tutorialCode(), 0u);

  const ScriptCommand lessonStep = lesson("Click", L::TUTORIAL_PRESS_SPELL_2);
  EXPECT_TRUE(lessonStep.clickable());
  EXPECT_EQ(lessonStep.typingSeconds(), L::TEXT_WRITTING_DURATION);
  EXPECT_EQ(lessonStep.holdSeconds(), LESSON_HOLD);
  EXPECT_EQ(lessonStep.tutorialCode(), L::TUTORIAL_PRESS_SPELL_2);

  EXPECT_TRUE(lockHp(true).hpLocked());
  EXPECT_FALSE(lockHp(false).hpLocked());
  EXPECT_EQ(lockMana(501).manaCap(), 501);
  EXPECT_EQ(tutorialUpgrade(L::TUTORIAL_UPGRADE_QUIT).upgradeStep(), L::TUTORIAL_UPGRADE_QUIT);
  // Compares addresses: the command points at the pool's own picture and holds no copy.
  EXPECT_EQ(helpScreen(ResourcePool::ImgTutorialGolem).picture(), &ResourcePool::ImgTutorialGolem);
  EXPECT_EQ(attack().picture(), nullptr);
}

}  // namespace
