#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 5,
    .background = L::BACKGROUND_ANAKYN_ROCK,
    .enemyCharacter = L::CHARACTER_ANAKYN_ROCK,
    .enemySpell1 = L::SPELL_NULL_MAGIC,
    .enemySpell2 = L::SPELL_BIG_FOOT,
    .allyStock = {.food = 100, .wood = 100, .mineral = 100, .mana = 0},
    // Empty stores: the first units wait for the computer's own production.
    .enemyStock = {.food = 0, .wood = 0, .mineral = 0, .mana = 0},
    // The archery can reach level 2, which the crossbow men need.
    .upgradeLimits = {.castle = 3, .farm = 3, .lumbermill = 3, .foundry = 3, .barrack = 2, .archery = 3, .stable = 2,
        .workshop = 0, .turret1 = 2, .turret2 = 0, .turret3 = 0, .upgrades = 3},
    .allyStart = {.farm = 1, .lumbermill = 1, .foundry = 1},
    // A third free step on a two-level upgrade line is refused: each line stops at 2.
    .enemyStart = {.castle = 1, .farm = 2, .lumbermill = 2, .foundry = 2, .barrack = 1, .archery = 2, .stable = 1,
        .turret1 = 1, .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3, .upgradeArcherRange = 3,
        .upgradeArcherSpeed = 3, .upgradeCrossbowManAttackSpeed = 3, .upgradeCrossbowManHP = 3,
        .upgradeHorseRiderDamage = 3, .upgradeHorseRiderSpeed = 3},
};
// clang-format on

}  // namespace

LevelDataAnakynRock::LevelDataAnakynRock() {
  setUp(kSetup);

  iaStart = {
      helpScreen(ResourcePool::ImgTutorialCrossbow),
      say("Anakyn is not your enemy, small\nman. Anakyn fights for his wife.", CLICKABLE),
      say("Alexander has her. Anakyn will\ncrush anyone in the way. You too.", CLICKABLE),
  };

  // Null Magic is tried after nearly every wave, and skipped when it cannot be cast.
  iaNormal = {
      train(UNIT_CROSSBOWMAN, 3, CHEAT_UNIT_NONE),
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      say("Go home, small man. Rocks do not\nmove for anyone.", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_ALL, DONT_WAIT),
      waitAllDead(),
      defend(),
      train(UNIT_CROSSBOWMAN, 5, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_WARRIOR, 4, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_ARCHER, 2, CHEAT_UNIT_NONE),
      attack(),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      waitAttackUnit(),
      say("Anakyn is done being patient.\nNow Anakyn STOMPS!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_ALL),
      wait(1.5),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      waitAllDead(),
      defend(),
  };

  iaLoop = {
      train(UNIT_CROSSBOWMAN, 3, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      attack(),
      train(UNIT_CROSSBOWMAN, 5, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_WARRIOR, 4, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_ARCHER, 2, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      waitAttackUnit(),
      castSpell2(CHEAT_SPELL_NONE, DONT_WAIT),
      wait(1.5),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      waitAllDead(),
      defend(),
  };

  iaWarning = {
      train(UNIT_CROSSBOWMAN, 2, CHEAT_UNIT_SKIP_COOLDOWN),
      train(UNIT_HORSERIDER, 1, CHEAT_UNIT_SKIP_COOLDOWN),
  };

  iaDanger = {
      train(UNIT_CROSSBOWMAN, 5, CHEAT_UNIT_SKIP_COOLDOWN),
      waitAttackUnit(),
      castSpell2(CHEAT_SPELL_NONE, DONT_WAIT),
      wait(1.5),
      // This plan has always held a spell mode in the flag's place. Read as a flag it
      // is 1, the same as DONT_WAIT: a single paid try.
      castSpell1(CHEAT_SPELL_NONE, static_cast<WaitFlag>(CHEAT_SPELL_COOLDOWN)),
  };

  playerWin = {
      say("Anakyn... is beaten. The small\nman is strong.", CLICKABLE),
      say("You have a big heart, paladin.\nAnakyn walks with you now...", CLICKABLE),
      say("...all the way to Alexander's\ndoor, to bring my wife home.", CLICKABLE),
  };
}
