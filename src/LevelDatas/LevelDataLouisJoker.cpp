/*
 * Builds level 7, where the enemy starts with its buildings at their top levels and large stocks,
 * and fights with a long stream of mixed units. The constructor hands the constant table to
 * setUp() and then fills the step lists. iaNormal and iaLoop both send one big wave and feed
 * smaller groups into the same attack, with a try at the first spell after each group. iaWarning
 * and iaDanger are short emergency lists of free units. Since a spell try marked DONT_WAIT is
 * skipped when it cannot be cast, the stream of units does not stop for want of mana.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 7,
    .background = L::BACKGROUND_LOUIS_LOONY_JOCKER,
    .enemyCharacter = L::CHARACTER_LOUIS_LOONY_JOCKER,
    .enemySpell1 = L::SPELL_JACK_IN_THE_BOX,
    .enemySpell2 = L::SPELL_COUNTDOWN_OF_DOOM,
    .allyStock = {.food = 300, .wood = 300, .mineral = 300, .mana = 0},
    .enemyStock = {.food = 500, .wood = 500, .mineral = 500, .mana = 1000},
    // The castle can reach level 4 and the barrack and archery level 2.
    .upgradeLimits = {.castle = 5, .farm = 4, .lumbermill = 4, .foundry = 4, .barrack = 3, .archery = 3, .stable = 2,
        .workshop = 2, .turret1 = 2, .turret2 = 2, .turret3 = 2, .upgrades = 3},
    .allyStart = {.castle = 1, .farm = 1, .lumbermill = 1, .foundry = 1},
    // Counts past a structure's top stop at its top: barrack and archery at 2, the
    // workshop at 1, each upgrade line at 2.
    .enemyStart = {.castle = 3, .farm = 3, .lumbermill = 3, .foundry = 3, .barrack = 3, .archery = 3, .stable = 1,
        .workshop = 2, .turret1 = 1, .turret2 = 1, .turret3 = 1, .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3,
        .upgradeGolemDamage = 3, .upgradeGolemSpeed = 3, .upgradeArcherRange = 3, .upgradeArcherSpeed = 3,
        .upgradeBallistaAttackSpeed = 3, .upgradeBallistaHP = 3, .upgradeCrossbowManAttackSpeed = 3,
        .upgradeCrossbowManHP = 3, .upgradeHorseRiderDamage = 3, .upgradeHorseRiderSpeed = 3},
};
// clang-format on

}  // namespace

// In iaNormal the opening 34 units are followed by eight more groups, 51 units in total, before
// the only defend(). The first box is cast with CHEAT_SPELL_ALL so that it appears right after the
// balloon that announces it; the eight later tries are paid. In iaLoop 5 + 10 + 7 + 8 = 30 units
// march out first, and eleven groups with 39 units follow, each with one paid try. The finale
// spell comes last in both lists, after a short wait.
LevelDataLouisJoker::LevelDataLouisJoker() {
  // Limits are one above the highest level allowed: castle = 5 means level 4. The enemy's three
  // free steps lead from level 1 to exactly that, and the 40 places that iaNormal counts on come
  // with it, so lowering either number breaks the opening wave. The player's single free step
  // gives a level 2 castle, with the same limits to grow into.
  setUp(kSetup);

  // These balloons are CLICKABLE, so the player sets the pace before the fight. Those inside
  // iaNormal are NOT_CLICKABLE, because they appear while units are already fighting.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialGolem),
      say("Welcome, welcome, dear guests, to\nthe greatest show in Vornholm!", CLICKABLE),
      say("Come, let's play a little game!\nHee hee hee!", CLICKABLE),
  };

  // 3 golems and 31 villagers fill the castle's 40 places exactly. From then on a
  // box is tried after nearly every wave.
  iaNormal = {
      train(UNIT_GOLEM, 3, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 31, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      say("Pick a box, any box! Can you\nguess which one hides the trick?", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_ALL, DONT_WAIT),
      train(UNIT_GOLEM, 3, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_CROSSBOWMAN, 5, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_BALLISTA, 5, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_GOLEM, 3, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_ARCHER, 12, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_WARRIOR, 12, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_VILLAGER, 6, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      wait(1),
      say("No more playing nice. Let's see\nhow you like the grand finale!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_ALL, DONT_WAIT),
      waitAllDead(),
      defend(),
  };

  // The army is never called home again.
  iaLoop = {
      train(UNIT_GOLEM, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 10, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 7, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 8, CHEAT_UNIT_NONE),
      attack(),
      train(UNIT_GOLEM, 5, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 4, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_CROSSBOWMAN, 4, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_BALLISTA, 3, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_GOLEM, 6, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 3, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_CROSSBOWMAN, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_BALLISTA, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_WARRIOR, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_ARCHER, 6, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      waitAttackUnit(),
      wait(1),
      castSpell2(CHEAT_SPELL_NONE, DONT_WAIT),
  };

  // SKIP_RESOURCES makes the units free but leaves their cooldown in force, so this help still
  // takes time to arrive. iaDanger below trains the same four kinds and adds a horse rider, a
  // ballista and a crossbow man, one of each. Neither list holds an attack() or a defend(), so
  // neither changes the order the army is under.
  iaWarning = {
      train(UNIT_GOLEM, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_WARRIOR, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_ARCHER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_SKIP_RESOURCES),
  };

  // clang-format off
  iaDanger = {
      train(UNIT_GOLEM, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_HORSERIDER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_CROSSBOWMAN, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_ARCHER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_WARRIOR, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_SKIP_RESOURCES),
  };
  // clang-format on

  playerWin = {
      say("Lucky, lucky, lucky! Beginner's\nluck, I'd call it. Hee hee!", CLICKABLE),
      say("Go on then, run along to the\nprince. But mind your step...", CLICKABLE),
      say("...some of us pull strings from\nthe shadows! Hahahaha!", CLICKABLE),
  };
}
