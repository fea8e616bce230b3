/*
 * Describes the battle of campaign level 8 as data: a constant record of sides, stocks, limits and
 * starting buildings, then the scripts the computer castle follows. The opening plan runs once on
 * free troops, and the loop after it pays in full until the battle ends. Two detours break into
 * that loop as the castle loses health, the first paying but skipping cooldowns, the second free.
 */
#include "Engine/ResourcePool.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/Script.h"

using namespace script;

namespace {

using L = LevelData;

// clang-format off
constexpr LevelData::Setup kSetup{
    .levelId = 8,
    .background = L::BACKGROUND_ALEXANDER_RED_DEVIL,
    .enemyCharacter = L::CHARACTER_ALEXANDER_RED_DEVIL,
    .enemySpell1 = L::SPELL_BLACK_HOLE,
    .enemySpell2 = L::SPELL_ARMAGEDON,
    .allyStock = {.food = 999, .wood = 999, .mineral = 999, .mana = 0},
    .enemyStock = {.food = 999, .wood = 999, .mineral = 999, .mana = 1000},
    // As at the fairground, and the stable can reach level 2 for the elephant riders.
    .upgradeLimits = {.castle = 5, .farm = 4, .lumbermill = 4, .foundry = 4, .barrack = 3, .archery = 3, .stable = 3,
        .workshop = 2, .turret1 = 2, .turret2 = 2, .turret3 = 2, .upgrades = 3},
    .allyStart = {.castle = 2, .farm = 2, .lumbermill = 2, .foundry = 2, .barrack = 1, .archery = 1, .stable = 1},
    // Counts past a structure's top stop at its top: the castle at 4, barrack and
    // archery at 2, the workshop at 1, every upgrade line at 2.
    .enemyStart = {.castle = 4, .farm = 3, .lumbermill = 3, .foundry = 3, .barrack = 3, .archery = 3, .stable = 2,
        .workshop = 2, .turret1 = 1, .turret2 = 1, .turret3 = 1, .upgradeWarriorDamage = 3, .upgradeWarriorHP = 3,
        .upgradeGolemDamage = 3, .upgradeGolemSpeed = 3, .upgradeArcherRange = 3, .upgradeArcherSpeed = 3,
        .upgradeBallistaAttackSpeed = 3, .upgradeBallistaHP = 3, .upgradeCrossbowManAttackSpeed = 3,
        .upgradeCrossbowManHP = 3, .upgradeElephantRiderDamage = 3, .upgradeElephantRiderHP = 3,
        .upgradeHorseRiderDamage = 3, .upgradeHorseRiderSpeed = 3},
};
// clang-format on

}  // namespace

// Builds the level on top of the defaults from the LevelData constructor. iaTutorial and iaWin are
// not assigned, so they stay empty, and the balance tables keep their default prices and stats.
LevelDataAlexanderDevil::LevelDataAlexanderDevil() {
  // Each upgradeLimit counts level 0 as well, so a stable limit of 3 allows level 2 at most. The
  // call does not touch thresholds or scripts, which is why they are assigned separately below.
  setUp(kSetup);
  // The only level that changes its plan early: from three quarters of its health.
  iaWarningHPPercent = 0.75;
  // Must stay below the warning threshold, or no health value would lie between the two and the
  // warning detour could not start. For a level 4 castle with 5000 health, the warning band is
  // 2500 to 3750 and danger begins under 2500.
  iaDangerHPPercent = 0.5;
  // Rolled after each loop command, so a small chance adds up: over the 14 commands of one pass
  // spent in the band, the odds of no detour are 0.85 to the 14th power, about 10%.
  iaWarningChance = 0.15;
  iaDangerChance = 0.15;

  // Runs while the battle is still held, so it only shows a picture and talks; training and
  // attacks belong to iaNormal.
  iaStart = {
      helpScreen(ResourcePool::ImgTutorialElephant),
      say("Ah, my father's favourite dog.\nDid the old fool send you alone?", CLICKABLE),
      say("Every lord before you knelt or\nfell. You will do both.", CLICKABLE),
      say("Come then, paladin. Fight me!", CLICKABLE),
  };

  // Three free waves of exactly 40 places each, then the black hole as soon as the
  // player dares past the middle of the field.
  iaNormal = {
      train(UNIT_VILLAGER, 40, CHEAT_UNIT_SKIP_RESOURCES),
      wait(5),
      attack(),
      waitAllDead(),
      train(UNIT_WARRIOR, 15, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_ARCHER, 25, CHEAT_UNIT_SKIP_RESOURCES),
      wait(5),
      attack(),
      waitAllDead(),
      train(UNIT_HORSERIDER, 7, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_CROSSBOWMAN, 8, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 5, CHEAT_UNIT_SKIP_RESOURCES),
      attack(),
      waitAllDead(),
      waitAllyRightSide(),
      say("Let the void swallow you all:\nBLACK HOLE!", NOT_CLICKABLE),
      castSpell1(CHEAT_SPELL_ALL),
      defend(),
      train(UNIT_GOLEM, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_ELEPHANTRIDER, 2, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_CROSSBOWMAN, 3, CHEAT_UNIT_SKIP_RESOURCES),
      wait(7),
      attack(),
      waitAllDead(),
      defend(),
      train(UNIT_ELEPHANTRIDER, 3, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_GOLEM, 2, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_RESOURCES),
      attack(),
      waitAttackUnit(),
      say("Enough, paladin. Playtime is\nover. Now I get serious.", NOT_CLICKABLE),
      say("ARMAGEDDON! Let it all burn!", NOT_CLICKABLE),
      castSpell2(CHEAT_SPELL_ALL),
      wait(10),
  };

  // Paid from here on, and each spell waits until it can be cast.
  iaLoop = {
      defend(),
      train(UNIT_GOLEM, 1, CHEAT_UNIT_NONE),
      train(UNIT_ELEPHANTRIDER, 1, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_NONE),
      train(UNIT_CROSSBOWMAN, 1, CHEAT_UNIT_NONE),
      castSpell1(CHEAT_SPELL_NONE),
      wait(7),
      attack(),
      train(UNIT_GOLEM, 2, CHEAT_UNIT_NONE),
      train(UNIT_ELEPHANTRIDER, 2, CHEAT_UNIT_NONE),
      train(UNIT_BALLISTA, 2, CHEAT_UNIT_NONE),
      train(UNIT_CROSSBOWMAN, 3, CHEAT_UNIT_NONE),
      castSpell2(CHEAT_SPELL_NONE),
      wait(10),
  };

  // The four units need 10 population places (3 + 3 + 2 + 2) and cost 230 food, 135 wood and 175
  // mineral, while the black hole is free. The closing attack() undoes the defend() at the top, so
  // the troops are not left holding back when the loop resumes.
  iaWarning = {
      defend(),
      train(UNIT_ELEPHANTRIDER, 1, CHEAT_UNIT_SKIP_COOLDOWN),
      train(UNIT_GOLEM, 1, CHEAT_UNIT_SKIP_COOLDOWN),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_COOLDOWN),
      train(UNIT_CROSSBOWMAN, 1, CHEAT_UNIT_SKIP_COOLDOWN),
      castSpell1(CHEAT_SPELL_ALL),
      wait(7),
      attack(),
  };

  // One unit of each of the eight kinds, 15 places in all; they are free, but the population limit
  // still applies. It gives neither attack() nor defend(), so the last order from the loop or the
  // warning detour stays in force while Armageddon is cast without mana or cooldown.
  iaDanger = {
      train(UNIT_ELEPHANTRIDER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_GOLEM, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_HORSERIDER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_BALLISTA, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_CROSSBOWMAN, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_ARCHER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_WARRIOR, 1, CHEAT_UNIT_SKIP_RESOURCES),
      train(UNIT_VILLAGER, 1, CHEAT_UNIT_SKIP_RESOURCES),
      castSpell2(CHEAT_SPELL_ALL),
      wait(10),
  };

  // The spell breaks, and the prince comes back to himself.
  playerWin = {
      say(". . . . . .", CLICKABLE),
      say("Where... where am I?", CLICKABLE),
      say("Father? Is that you?", CLICKABLE),
      say("I don't understand any of this.", CLICKABLE),
      say("Someone was inside my head,\npulling my strings like a puppet.", CLICKABLE),
      say("That laugh... was it the Joker?\nFather, Lex, please forgive me", CLICKABLE),
      say("for betraying you all.", CLICKABLE),
  };
}
