/*
 * Builds level 2, where the enemy fights mainly with archers and sends them in closed waves. The
 * constructor passes the constant table to setUp() and then fills the step lists. In iaNormal and
 * iaLoop each wave is trained, sent with attack(), fought until waitAllDead() lets the script go
 * on, and ended by defend(). Spells are cast only after waitAttackUnit(), during an attack.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 2,
    .background = L::BACKGROUND_PETER_ELF_GREEN,
    .enemyCharacter = L::CHARACTER_PETER_ELF_GREEN,
    .enemySpell1 = L::SPELL_HERMES_SPEED,
    .enemySpell2 = L::SPELL_GAIA_FURY,
    .allyStock = {.food = 100, .wood = 0, .mineral = 0, .mana = 0},
    .enemyStock = {.food = 50, .wood = 20, .mineral = 15, .mana = 900},
    // Both castles stay at level 1; every other building but the stable, the workshop
    // and the turrets can be built once.
    .upgradeLimits = {.castle = 2, .farm = 2, .lumbermill = 2, .foundry = 2, .barrack = 2, .archery = 2, .stable = 0,
        .workshop = 0, .turret1 = 0, .turret2 = 0, .turret3 = 0, .upgrades = 3},
    // The free upgrades find no barrack and no archery, so the player gets none of them.
    .allyStart = {.farm = 1, .upgradeWarriorDamage = 1, .upgradeWarriorHP = 1, .upgradeArcherRange = 3,
        .upgradeArcherSpeed = 3},
    .enemyStart = {.farm = 1, .lumbermill = 1, .foundry = 1, .barrack = 1, .archery = 1},
};
// clang-format on

}  // namespace

// Fills no iaWarning and no iaDanger, so this level defines no extra help for a hurt enemy.
LevelDataPeterElf::LevelDataPeterElf() {
  // The enemy gets one free step on each of five buildings, and a limit of 2 makes level 1 their
  // top. The player gets just the farm, with 100 food and no wood or mineral.
  setUp(kSetup);

  // The line break inside a text is set by hand, so a reworded balloon needs its own break.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialArchers),
      say("You serve the king who fells my\nforest? Shame on you, paladin.", CLICKABLE),
      say("Oh, my poor old oaks...", CLICKABLE),
  };

  // Archer waves of 3, 5, 5, 7 and 10, first with villagers, then with warriors.
  iaNormal = {
      train(UNIT_VILLAGER, 2, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 3, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      say("Earth, root and stone, lend me\nyour strength!", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 2, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 7, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 10, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      say("In the name of every leaf and\nroot: GAIA'S FURY!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
  };

  // The waves are 3 + 2, 5 + 4, 7 + 3 and 10 + 0 archers and warriors, which makes 5, 9, 10 and 10
  // units. Both spells are saved for the last wave, the second spell first. With WAIT on both, the
  // first spell cannot come before the second has been cast.
  iaLoop = {
      train(UNIT_ARCHER, 3, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 2, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 4, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 7, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ARCHER, 10, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
  };

  // The enemy changes sides step by step here, so the balloons only make sense in this order.
  playerWin = {
      say("How could a servant of that\ntree-chopping king beat me?", CLICKABLE),
      say("Prince Alexander sent the axes,\nnot the king? Is that so?", CLICKABLE),
      say("Then I was fooled like a sapling.\nMy bow is yours, paladin.", CLICKABLE),
  };
}
