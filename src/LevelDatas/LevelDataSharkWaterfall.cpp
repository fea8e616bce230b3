/*
 * Builds level 6, where the enemy has a full set of buildings but empty stores, and relies on
 * horse riders and ballistas. The constructor passes the constant table to setUp() and then fills
 * the step lists. iaNormal begins with waves that are called home and ends with a reinforced
 * attack; iaLoop attacks without a defend(). iaWarning and iaDanger add single free units without
 * giving the army a new order.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 6,
    .background = L::BACKGROUND_SHARK_WATERFALLS_STUART,
    .enemyCharacter = L::CHARACTER_SHARK_WATERFALLS_STUART,
    .enemySpell1 = L::SPELL_STUN_CONTROL,
    .enemySpell2 = L::SPELL_TIDAL_WAVE,
    .allyStock = {.food = 100, .wood = 100, .mineral = 100, .mana = 0},
    .enemyStock = {.food = 0, .wood = 0, .mineral = 0, .mana = 900},
    // The castle and the production buildings can reach level 3; the workshop and all
    // three turrets open.
    .upgradeLimits = {.castle = 4, .farm = 4, .lumbermill = 4, .foundry = 4, .barrack = 2, .archery = 3, .stable = 2,
        .workshop = 2, .turret1 = 2, .turret2 = 2, .turret3 = 2, .upgrades = 3},
    .allyStart = {.castle = 1, .farm = 1, .lumbermill = 1, .foundry = 1, .turret1 = 1},
    // A third free step on a two-level upgrade line is refused: each line stops at 2.
    .enemyStart = {.castle = 2, .farm = 3, .lumbermill = 3, .foundry = 3, .barrack = 1, .archery = 2, .stable = 1,
        .workshop = 1, .turret1 = 1, .turret2 = 1, .turret3 = 1, .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3,
        .upgradeArcherRange = 3, .upgradeArcherSpeed = 3, .upgradeBallistaAttackSpeed = 3, .upgradeBallistaHP = 3,
        .upgradeCrossbowManAttackSpeed = 3, .upgradeCrossbowManHP = 3, .upgradeHorseRiderDamage = 3,
        .upgradeHorseRiderSpeed = 3},
};
// clang-format on

}  // namespace

// Mana is the one stock the enemy begins with, 900 of it, so its first units depend on what its
// buildings produce.
LevelDataSharkWaterfall::LevelDataSharkWaterfall() {
  // The limit castle = 4 means level 3 at most. Two free steps take the enemy castle from 1 to 3,
  // and three take its farm from nothing to 3. The player's castle gets one step, to level 2, and
  // can still grow by one.
  setUp(kSetup);

  // The help picture is about the ballista, a unit the enemy sends in its very first wave.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialBallista),
      say("My dear brother has warmed that\nthrone for long enough.", CLICKABLE),
      say("My nephew Alexander backs me, so\nthe crown flows my way!", CLICKABLE),
  };

  // The waves grow from 4 units to 9 and then to 20. There is no defend() between the second and
  // the third, so the 20 join an attack that is already under way. The closing spell uses
  // CHEAT_SPELL_ALL, so that it follows its announcement without being held up by its price or
  // cooldown.
  iaNormal = {
      train(UNIT_HORSERIDER, 2, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 2, CHEAT_UNIT_NONE),
      wait(5),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_HORSERIDER, 3, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 3, CHEAT_UNIT_NONE),
      train(UNIT_CROSSBOWMAN, 3, CHEAT_UNIT_NONE),
      wait(3),
      attack(),
      waitAttackUnit(),
      say("Is this the best my brother\ncould send? A soggy paladin?", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_NONE, WAIT),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 5, CHEAT_UNIT_NONE),
      train(UNIT_ARCHER, 5, CHEAT_UNIT_NONE),
      train(UNIT_WARRIOR, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      say("Enough splashing about! My\npatience has run dry, paladin.", NOT_CLICKABLE),
      say("Let's see how well you swim!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_ALL),
      waitAllDead(),
      defend(),
  };

  // Trains 10, 15 and 15 units per round. The first spell gets one paid try after each group, and
  // the second spell one try at the end, after a wait of 10. DONT_WAIT lets the round go on when a
  // cast is not possible, so the number of spells per round can vary.
  iaLoop = {
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_CROSSBOWMAN, 5, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 5, CHEAT_UNIT_NONE),
      attack(),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      train(UNIT_HORSERIDER, 5, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 10, CHEAT_UNIT_NONE),
      waitAttackUnit(),
      castSpell1(CHEAT_SPELL_NONE, DONT_WAIT),
      wait(10),
      castSpell2(CHEAT_SPELL_NONE, DONT_WAIT),
  };

  // The units cost nothing but still wait for their cooldown. iaDanger below starts with the same
  // two and adds a crossbow man, an archer, a warrior and a villager.
  iaWarning = {
      train(UNIT_HORSERIDER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_RESOURCES),
  };

  // clang-format off
  iaDanger = {
      train(UNIT_HORSERIDER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_CROSSBOWMAN, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_ARCHER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_WARRIOR, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_SKIP_RESOURCES),
  };
  // clang-format on

  playerWin = {
      say("Very well, I admit it. I wanted\nthe crown, the gold, all of it.", CLICKABLE),
      say("But it was my nephew who filled\nmy head with those dreams...", CLICKABLE),
      say("...and my brother is the true\nking. He always was, the old cod.", CLICKABLE),
      say("You fought with honour. My ships\nand my sailors are yours.", CLICKABLE),
  };
}
