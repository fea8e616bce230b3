/*
 * Builds level 3 from a constant table and a set of step lists. The table holds the stocks, the
 * building limits and the free starting levels, and the constructor passes it to setUp() before it
 * fills the lists. iaStart is the opening talk, iaNormal a fixed run of waves, iaLoop the pattern
 * for a long fight, and playerWin the farewell. The order of steps within a list is the enemy's
 * behaviour, so moving one step changes the fight.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 3,
    .background = L::BACKGROUND_DARK_BLOOD_III,
    .enemyCharacter = L::CHARACTER_DARK_BLOOD_III,
    .enemySpell1 = L::SPELL_VAMPIRISM,
    .enemySpell2 = L::SPELL_ZOMBIELAND,
    .allyStock = {.food = 100, .wood = 25, .mineral = 25, .mana = 0},
    .enemyStock = {.food = 25, .wood = 25, .mineral = 25, .mana = 900},
    // The castle and the production buildings can reach level 2; the first turret opens.
    .upgradeLimits = {.castle = 3, .farm = 3, .lumbermill = 3, .foundry = 3, .barrack = 2, .archery = 2, .stable = 0,
        .workshop = 0, .turret1 = 2, .turret2 = 0, .turret3 = 0, .upgrades = 3},
    .allyStart = {.farm = 1},
    // A third free step on a two-level upgrade line is refused: each line stops at 2.
    .enemyStart = {.castle = 1, .farm = 2, .lumbermill = 2, .foundry = 2, .barrack = 1, .archery = 1, .turret1 = 1,
        .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3, .upgradeArcherRange = 3, .upgradeArcherSpeed = 3},
};
// clang-format on

}  // namespace

// Leaves iaWarning and iaDanger unset, and does not touch the player's character or spells, which
// the tutorial level picks for itself.
LevelDataDarkBlood::LevelDataDarkBlood() {
  // A limit of 3 means level 2 at most. One free step takes the enemy castle from 1 to 2, and two
  // take its farm from nothing to 2, so both start at their top.
  setUp(kSetup);

  // The two balloons share one sentence, split at the ellipses, so they must stay together and in
  // this order.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialTower),
      say("Prince Alexander promised me a\nkingdom of endless night...", CLICKABLE),
      say("...and neither you nor your king\nwill stand in my way!", CLICKABLE),
  };

  // The first two waves are 10 units each, and each is fought out before defend(). The third sends
  // 10 villagers and adds 3 warriors and 2 archers while the attack is on; both spells fall in
  // this wave, and WAIT holds the script at the cast instead of skipping it. The last wave, 10 + 5
  // + 5 = 20 units, ends on attack() without a defend(), so the army is still ordered forward when
  // the list runs out.
  iaNormal = {
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_VILLAGER, 10, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      say("Ahh, fresh blood! I have not\ndined this well in a century.", NOT_CLICKABLE),
      say("You're next on the menu, Lex!", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 2, CHEAT_UNIT_NONE),
      say("Rise, my dead! Rise and bring me\nthat paladin's neck!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      waitAllDead(),
      defend(),
      train(UNIT_VILLAGER, 10, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      attack(),
  };

  // The army is never called home again.
  iaLoop = {
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      attack(),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_NONE),
      train(UNIT_VILLAGER, 10, CHEAT_UNIT_NONE),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      train(UNIT_WARRIOR, 3, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 2, CHEAT_UNIT_NONE),
      castSpell2(CHEAT_SPELL_NONE, WAIT),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE),
      train(UNIT_ARCHER, 10, CHEAT_UNIT_NONE),
  };

  // Three clicks end the level; the second balloon carries on from the first.
  playerWin = {
      say("My army... centuries of work,\nturned to dust.", CLICKABLE),
      say("And Alexander never sent the\nhelp he swore to send. Traitor!", CLICKABLE),
      say("Let me ride with you, paladin.\nI have a prince to bite.", CLICKABLE),
  };
}
