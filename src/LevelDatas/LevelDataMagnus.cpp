/*
 * Builds level 1, a small fight with villagers and warriors only. The constructor gives the
 * constant table to setUp() and then fills the opening talk, the first run of waves, the repeating
 * waves and the farewell. Nearly every wave follows the same path: train, attack(), waitAllDead(),
 * defend(). The defend() matters because it keeps the next wave at home until it is complete.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 1,
    .background = L::BACKGROUND_MAGNUS_STEELBLADE,
    .enemyCharacter = L::CHARACTER_MAGNUS_STEELBLADE,
    .enemySpell1 = L::SPELL_IRON_SKIN,
    .enemySpell2 = L::SPELL_TITANIC_GROWTH,
    .allyStock = {.food = 100, .wood = 0, .mineral = 0, .mana = 0},
    // Just the price of one villager: the next ones wait for the farm.
    .enemyStock = {.food = 15, .wood = 0, .mineral = 20, .mana = 900},
    // Both castles stay at level 1; farm, foundry and barrack can be built once.
    .upgradeLimits = {.castle = 2, .farm = 2, .lumbermill = 0, .foundry = 2, .barrack = 2, .archery = 0, .stable = 0,
        .workshop = 0, .turret1 = 0, .turret2 = 0, .turret3 = 0, .upgrades = 3},
    .allyStart = {.farm = 1},
    .enemyStart = {.farm = 1, .foundry = 1, .barrack = 1},
};
// clang-format on

}  // namespace

// The opening five villagers cost 5 x 15 = 75 food against a stock of 15, so the production of the
// farm sets the real pace and the wait(1) steps only add to it.
LevelDataMagnus::LevelDataMagnus() {
  // The enemy's farm, foundry and barrack each get one free step to level 1. A limit of 2 makes
  // that their top, so the enemy starts fully built.
  setUp(kSetup);

  // The help picture is about warriors, the unit the barrack brings into play.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialWarriors),
      say("Well, well. Little Lex, my old\npupil, come to fight his teacher?", CLICKABLE),
      say("You still hold your sword wrong.", CLICKABLE),
  };

  // Five villagers one by one, then waves of villagers and warriors that grow.
  iaNormal = {
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_NONE),
      wait(1),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_NONE),
      wait(1),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_NONE),
      wait(1),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_NONE),
      wait(1),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_NONE),
      wait(20),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_VILLAGER, 2, CHEAT_UNIT_NONE),
      wait(3),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      wait(3),
      attack(),
      waitAttackUnit(),
      say("Is that all I taught you?", NOT_CLICKABLE),
      say("Ha ha! Charging in head first,\njust like in the old days!", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      say("Time for a real lesson, boy.\nTITANIC GROWTH!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      wait(5),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 6, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
  };

  // The waves count 5, 10, 10 and 9 + 1 = 10 units. The first spell is cast during the first
  // attack, but the second comes before the last attack(), while the nine warriors are still at
  // home. The tenth warrior is trained after the cast and a short wait. Moving that attack() up
  // would send the warriors off before the spell.
  iaLoop = {
      train(UNIT_VILLAGER, 2, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_VILLAGER, 10, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_WARRIOR, 9, CHEAT_UNIT_NONE),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      wait(1.5),
      train(UNIT_WARRIOR, 1, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
  };

  // The last sentence runs over two balloons.
  playerWin = {
      say("Beaten? By you? Impossible...", CLICKABLE),
      say("Still... I taught you well.", CLICKABLE),
      say("Alexander holds my daughter Mira.\nFree her, Lex, and tell the king", CLICKABLE),
      say("that old Magnus begs his pardon.", CLICKABLE),
  };
}
