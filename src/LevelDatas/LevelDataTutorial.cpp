#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
// The drill yard's own castle: the usual prices, but 500 hit points and mana that
// pours in, so that no spell lesson has to wait; the script caps the player's mana.
CastleBuildingDefinition trainingCastle() {
  return {{/* food price      */ {0, 50, 125, 250},
           /* wood price      */ {0, 50, 125, 250},
           /* mineral price   */ {0, 50, 125, 250},
           /* upgradeLimit    */ 5},
          /* populationLimit */ {0, 10, 20, 30, 40},
          /* hp              */ {0, 500, 3000, 4000, 5000},
          /* manaRegen       */ {0, 10, 1, 2, 2},
          /* manaTick        */ {0, 0.03, 0.2, 0.15, 0.1},
          /* manaLimit       */ {0, 1000, 1050, 1100, 1150}};
}

constexpr LevelData::Setup kSetup{
    .levelId = 0,
    .background = L::BACKGROUND_TUTORIAL,
    .enemyCharacter = L::CHARACTER_TUTORIAL,
    .enemySpell1 = L::SPELL_NONE,
    .enemySpell2 = L::SPELL_NONE,
    // The player pays the farm (25) and three villagers (45) out of the 100 food.
    .allyStock = {.food = 100, .wood = 0, .mineral = 0, .mana = 0},
    .enemyStock = {.food = 20, .wood = 0, .mineral = 20, .mana = 0},
    // Only the castle and the farm, each at level 1: the villager is the one unit to train.
    .upgradeLimits = {.castle = 2, .farm = 2, .lumbermill = 0, .foundry = 0, .barrack = 0, .archery = 0, .stable = 0,
        .workshop = 0, .turret1 = 0, .turret2 = 0, .turret3 = 0, .upgrades = 3},
    .allyStart = {},  // the player starts without a farm
    .enemyStart = {.farm = 1},
};
// clang-format on

}  // namespace

// GCC 12 at -O2 takes the copy of the training castle's vectors, freed once
// each, for a use after free (a false report of that compiler); nothing here
// touches freed memory, and the sanitizer runs agree.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
LevelDataTutorial::LevelDataTutorial() {
  // Its own castle first, so that the level's limits apply to it.
  castleDefinition = trainingCastle();
  setUp(kSetup);
  // Unlike the campaign, the tutorial brings its own player: Lex and his two spells.
  allyCharacter = CHARACTER_LEX_PALADIN;
  allySpell1 = SPELL_SWORD_PUNISHMENT;
  allySpell2 = SPELL_CALL_OF_DUTY;

  // Before play: the castle, the build menu, the farm and three villagers. The drill
  // master cannot fall until he says so.
  iaStart = {
      haxCooldown(),
      lockHp(true),
      say("Welcome to training, recruit Lex!", CLICKABLE, LESSON_HOLD),
      say("Today you learn how to build, to train and fight. Click to go on!", CLICKABLE, LESSON_HOLD),
      lesson("This is your CASTLE. Guard it!", TUTORIAL_ALLY_CASTLE),
      say("You buy buildings and unit\nupgrades inside your castle.", CLICKABLE, LESSON_HOLD),
      lesson("Click your CASTLE, BUILD a FARM,\nthen close the menu with the X.", TUTORIAL_WAIT_CASTLE_CLICK),
      tutorialUpgrade(TUTORIAL_UPGRADE_FARM),
      tutorialUpgrade(TUTORIAL_UPGRADE_QUIT),
      say("A FARM grows food, and food pays\nfor VILLAGERS. Cheap, but brave!", CLICKABLE, LESSON_HOLD),
      lesson("Click the VILLAGER button at the\nbottom left, three times.", TUTORIAL_BUILD_VILLAGER),
      lockMana(0),
  };

  // In play: both orders, a target to attack, and one cast of each spell, with just
  // enough mana for it (a cast needs more mana than it costs).
  iaTutorial = {
      lesson("Now click ATTACK up top: your\nwhole army marches out.", TUTORIAL_PRESS_ATTACK),
      wait(2.5),
      lesson("Good! Click DEFEND to call them\nback home to guard the castle.", TUTORIAL_PRESS_DEFENSE),
      wait(2.5),
      say("Every new building unlocks other kinds of units. Try them all!", NOT_CLICKABLE),
      train(UNIT_VILLAGER, 5, CHEAT_UNIT_SKIP_RESOURCES),
      defend(),
      lesson("Click ATTACK and storm my castle!", TUTORIAL_PRESS_ATTACK),
      lockMana(76),
      lesson("Well fought, recruit! Now click\nSWORD PUNISHMENT, top left.", TUTORIAL_PRESS_SPELL_1),
      wait(1),
      lockMana(501),
      lesson("Your power spell CALL OF DUTY\nsummons troops. Click it now!", TUTORIAL_PRESS_SPELL_2),
      wait(0.1),
      lockMana(0),
      wait(2),
      say("Now come and finish me off!", NOT_CLICKABLE),
      lockHp(false),
  };

  playerWin = {
      say("Ha! Beaten by my own recruit.\nWell done, Lex!", CLICKABLE),
      say("You're ready for the real thing. Go on, the king needs you, Lex!", CLICKABLE),
  };
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
