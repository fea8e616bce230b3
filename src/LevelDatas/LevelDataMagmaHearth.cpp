/*
 * Builds level 4, whose enemy leans on horse riders and closes its larger attacks with spells. The
 * constructor passes the constant table to setUp() and then writes the step lists. iaNormal sends
 * three separate waves with a pause before each, while iaLoop sends a small wave and keeps
 * reinforcing it. iaDanger is a counter-attack of its own, with its own attack() and both spells.
 * The spells are cast with WAIT, so a list stays at a cast until it succeeds.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 4,
    .background = L::BACKGROUND_ROSE_MAGMA_HEART,
    .enemyCharacter = L::CHARACTER_ROSE_MAGMA_HEART,
    .enemySpell1 = L::SPELL_BARBARIALAND,
    .enemySpell2 = L::SPELL_METEOR_STORM,
    .allyStock = {.food = 120, .wood = 80, .mineral = 80, .mana = 0},
    .enemyStock = {.food = 30, .wood = 20, .mineral = 30, .mana = 900},
    // As in the graveyard, and the stable opens.
    .upgradeLimits = {.castle = 3, .farm = 3, .lumbermill = 3, .foundry = 3, .barrack = 2, .archery = 2, .stable = 2,
        .workshop = 0, .turret1 = 2, .turret2 = 0, .turret3 = 0, .upgrades = 3},
    // The free upgrades find no barrack and no archery, so the player gets none of them.
    .allyStart = {.farm = 1, .lumbermill = 1, .foundry = 1, .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3,
        .upgradeArcherRange = 3, .upgradeArcherSpeed = 3},
    // A third free step on a two-level upgrade line is refused: each line stops at 2.
    .enemyStart = {.castle = 1, .farm = 2, .lumbermill = 2, .foundry = 2, .barrack = 1, .archery = 1, .stable = 1,
        .turret1 = 1, .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3, .upgradeArcherRange = 3,
        .upgradeArcherSpeed = 3, .upgradeHorseRiderDamage = 3, .upgradeHorseRiderSpeed = 3},
};
// clang-format on

}  // namespace

// Gives the enemy an iaDanger list but no iaWarning. The player's character and spells are not
// chosen here either.
LevelDataMagmaHearth::LevelDataMagmaHearth() {
  // With castle = 3 as the limit, level 2 is the top, and the enemy's one free castle step already
  // reaches it. The stable has a limit of 2, so it stops at level 1, which the enemy also owns
  // from the start.
  setUp(kSetup);

  // One sentence runs over both balloons, so they belong together.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialHorseRider),
      say("For years my heart has burned for\nyour king, paladin...", CLICKABLE),
      say("...and today he will be mine!", CLICKABLE),
  };

  // Each wave is held back a while before it rides out.
  iaNormal = {
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      wait(10),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      wait(10),
      attack(),
      waitAttackUnit(),
      say("The king belongs to me! Alexander\npromised him to me...", NOT_CLICKABLE),
      say("...and I'll have him at any cost!", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
      train(UNIT_HORSERIDER, 10, CHEAT_UNIT_NONE),
      wait(25),
      attack(),
      waitAttackUnit(),
      say("Feel the heat of a heart that has\nburned for thirty long years!", NOT_CLICKABLE),
      say("Duck, darling! It's raining fire!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
  };

  // Has no pauses, unlike iaNormal. Only 2 + 3 = 5 units set out at first; another 35 are trained
  // during the same attack, before the first spell, and 10 more riders before the second. The
  // closing waitAllDead() and defend() bring the enemy back to its guard order, so that each round
  // starts as the first one did.
  iaLoop = {
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      attack(),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 10, CHEAT_UNIT_NONE),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      train(UNIT_HORSERIDER, 10, CHEAT_UNIT_NONE),
      waitAttackUnit(),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
  };

  // Badly hurt: a quick paid wave, then the meteors for free.
  iaDanger = {
      train(UNIT_HORSERIDER, 7, CHEAT_UNIT_SKIP_COOLDOWN),
      train(UNIT_ARCHER, 6, CHEAT_UNIT_SKIP_COOLDOWN),
      attack(),
      waitAttackUnit(),
      castSpell2(CHEAT_SPELL_ALL, WAIT),
      wait(2.5),
      castSpell1(CHEAT_SPELL_COOLDOWN, WAIT),
  };

  // The fourth and fifth balloons are one sentence, cut at the ellipses. A line added between them
  // would break it.
  playerWin = {
      say("My fire... it has gone out. All\nthat is left is smoke.", CLICKABLE),
      say("He never once looked my way, did\nhe? Not in thirty years.", CLICKABLE),
      say("Tell your king I forgive him. No\none can order a heart to burn.", CLICKABLE),
      say("Let me help you stop Alexander.\nHe used my heart as a weapon...", CLICKABLE),
      say("...so now I fight for love, and\nnot against it.", CLICKABLE),
  };
}
