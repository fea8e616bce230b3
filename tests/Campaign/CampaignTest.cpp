// The whole game played by mouse, off screen, from the loading screen through
// the tutorial and the eight campaign battles to the ending: several heroes, a
// lost battle and its RETRY, a surrender, and a restart of the program that goes
// on with LOAD GAME. With VORNHOLM_SCREENSHOTS naming a folder, a picture of
// every screen and battle is kept there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Campaign/ScriptedPlayer.h"
#include "Castles/Castle.h"
#include "LevelDatas/PersistentData.h"

namespace {

using L = LevelIdentifiers;
using C = Castle;

constexpr std::uint64_t kSeed = 2;

// Economy first, then the unit buildings, the castle's levels with their
// turrets, and the upgrades of the units that are trained.
const std::vector<Wish> kBuilds = {
    {L::BUILDING_FARM, 1},           {L::BUILDING_FOUNDRY, 1},        {L::BUILDING_BARRACK, 1},
    {L::BUILDING_LUMBERMILL, 1},     {L::BUILDING_ARCHERY, 1},        {L::BUILDING_FARM, 2},
    {C::UPGRADE_WARRIOR_1, 1},       {L::BUILDING_TURRET1, 1},        {L::BUILDING_FARM, 3},
    {L::BUILDING_CASTLE, 2},         {L::BUILDING_WORKSHOP, 1},       {C::UPGRADE_WARRIOR_2, 1},
    {C::UPGRADE_WARRIOR_1, 2},       {C::UPGRADE_ARCHER_1, 1},        {C::UPGRADE_ARCHER_2, 1},
    {L::BUILDING_STABLE, 1},         {C::UPGRADE_HORSERIDER_1, 1},    {L::BUILDING_LUMBERMILL, 2},
    {L::BUILDING_FOUNDRY, 2},        {L::BUILDING_ARCHERY, 2},        {C::UPGRADE_CROSSBOWMAN_1, 1},
    {C::UPGRADE_CROSSBOWMAN_2, 1},   {L::BUILDING_CASTLE, 3},         {L::BUILDING_BARRACK, 2},
    {L::BUILDING_STABLE, 2},         {L::BUILDING_FOUNDRY, 3},        {L::BUILDING_LUMBERMILL, 3},
    {C::UPGRADE_GOLEM_1, 1},         {C::UPGRADE_ELEPHANTRIDER_1, 1}, {C::UPGRADE_WARRIOR_2, 2},
    {C::UPGRADE_HORSERIDER_1, 2},    {C::UPGRADE_CROSSBOWMAN_1, 2},   {C::UPGRADE_CROSSBOWMAN_2, 2},
    {L::BUILDING_TURRET2, 1},        {L::BUILDING_TURRET3, 1},        {L::BUILDING_CASTLE, 4},
    {C::UPGRADE_GOLEM_1, 2},         {C::UPGRADE_GOLEM_2, 1},         {C::UPGRADE_ELEPHANTRIDER_1, 2},
    {C::UPGRADE_ELEPHANTRIDER_2, 1}, {C::UPGRADE_ELEPHANTRIDER_2, 2}, {C::UPGRADE_HORSERIDER_2, 1},
    {C::UPGRADE_ARCHER_1, 2},        {C::UPGRADE_ARCHER_2, 2},        {C::UPGRADE_BALLISTA_1, 1},
    {C::UPGRADE_BALLISTA_2, 1},      {C::UPGRADE_BALLISTA_1, 2},      {C::UPGRADE_BALLISTA_2, 2},
};

// Against an early rush the farm comes before everything but the warriors.
const std::vector<Wish> kFoodFirst = {
    {L::BUILDING_FARM, 1},       {L::BUILDING_FOUNDRY, 1},    {L::BUILDING_BARRACK, 1},  {L::BUILDING_FARM, 2},
    {C::UPGRADE_WARRIOR_1, 1},   {L::BUILDING_LUMBERMILL, 1}, {L::BUILDING_FARM, 3},     {L::BUILDING_CASTLE, 2},
    {L::BUILDING_TURRET1, 1},    {C::UPGRADE_WARRIOR_2, 1},   {C::UPGRADE_WARRIOR_1, 2}, {L::BUILDING_ARCHERY, 1},
    {L::BUILDING_LUMBERMILL, 2}, {L::BUILDING_FOUNDRY, 2},    {C::UPGRADE_WARRIOR_2, 2},
};

// Against the fairground's swarms: the castle's third level at once, for the
// workshop's ballistas, which cost no food.
const std::vector<Wish> kSiegeFirst = {
    {L::BUILDING_CASTLE, 3},     {L::BUILDING_WORKSHOP, 1},  {L::BUILDING_BARRACK, 1},  {L::BUILDING_FARM, 2},
    {C::UPGRADE_BALLISTA_1, 1},  {C::UPGRADE_BALLISTA_2, 1}, {L::BUILDING_TURRET1, 1},  {L::BUILDING_FARM, 3},
    {C::UPGRADE_BALLISTA_1, 2},  {C::UPGRADE_BALLISTA_2, 2}, {C::UPGRADE_WARRIOR_1, 1}, {C::UPGRADE_WARRIOR_1, 2},
    {L::BUILDING_LUMBERMILL, 2}, {L::BUILDING_FOUNDRY, 2},   {L::BUILDING_TURRET2, 1},  {L::BUILDING_TURRET3, 1},
    {L::BUILDING_LUMBERMILL, 3}, {L::BUILDING_FOUNDRY, 3},   {L::BUILDING_CASTLE, 4},
};

// The strongest a castle can field, best first.
const std::vector<unsigned> kArmy = {L::UNIT_BALLISTA,   L::UNIT_GOLEM,   L::UNIT_ELEPHANTRIDER, L::UNIT_CROSSBOWMAN,
                                     L::UNIT_HORSERIDER, L::UNIT_WARRIOR, L::UNIT_ARCHER};

// The plan against the enemy of campaign index 0 to 7.
Tactics against(int enemy) {
  Tactics tactics{.builds = kBuilds, .attackShare = 0.8, .units = kArmy};
  if (enemy == 2) tactics.builds = kFoodFirst;
  if (enemy == 6) tactics.builds = kSiegeFirst;
  // Against the Shark the army waits at home until it is nearly whole.
  if (enemy == 5) tactics.attackShare = 0.9;
  // Alexander's waves are met in the field before they grow.
  if (enemy == 7) tactics.attackShare = 0.6;
  return tactics;
}

// Plays one campaign battle from the map to its win, and goes on to the next screen.
double win(ScriptedPlayer& player, int enemy, unsigned hero) {
  player.chooseEnemy(enemy);
  player.chooseHero(hero);
  player.startBattle();
  const BattleResult result = player.fight(against(enemy));
  EXPECT_TRUE(result.won) << "enemy " << enemy;
  EXPECT_GT(result.score, 0);
  player.continueAfterWin();
  return result.score;
}

// From the first start to the first campaign win, with every score on the way.
std::vector<double> openingScores(GameHarness& game, const std::string& name) {
  ScriptedPlayer player(game, name);
  player.startProgram();
  player.newGame();
  std::vector<double> scores{player.playTutorial().score};
  player.continueAfterWin();
  scores.push_back(win(player, 0, L::CHARACTER_LEX_PALADIN));
  return scores;
}

TEST(CampaignTest, TheSameSeedGivesTheSameScores) {
  std::vector<double> first, second;
  {
    GameHarness game(kSeed);
    game.drawEvery = 0;
    first = openingScores(game, "opening-first");
  }
  GameHarness game(kSeed);
  game.drawEvery = 0;
  second = openingScores(game, "opening-second");
  EXPECT_EQ(first, second);
}

TEST(CampaignTest, TheWholeCampaignIsWonByMouse) {
  std::map<std::string, std::string, std::less<>> stored;
  {
    GameHarness game(kSeed);
    game.drawEvery = 0;
    ScriptedPlayer player(game, "campaign");
    player.startProgram();
    player.newGame();
    const BattleResult tutorial = player.playTutorial();
    ASSERT_TRUE(tutorial.won);
    player.continueAfterWin();
    EXPECT_TRUE(PersistentData::tutorialFinished);

    win(player, 0, L::CHARACTER_LEX_PALADIN);
    win(player, 1, L::CHARACTER_MAGNUS_STEELBLADE);
    // Given up as soon as it runs, then fought again.
    player.chooseEnemy(2);
    player.startBattle();
    EXPECT_FALSE(player.surrender().won);
    player.exitToMap();
    EXPECT_EQ(PersistentData::currentLevel, 2u);
    win(player, 2, L::CHARACTER_LEX_PALADIN);
    win(player, 3, L::CHARACTER_LEX_PALADIN);
    EXPECT_EQ(PersistentData::currentLevel, 4u);
    const std::vector<std::string> seen = {"logo", "main menu", "play menu", "intro", "battle 0", "win",
                                           "map",  "battle 1",  "win",       "map",   "battle 2", "win",
                                           "map",  "battle 3",  "loss",      "map",   "battle 3", "win",
                                           "map",  "battle 4",  "win",       "map"};
    EXPECT_EQ(player.screens, seen);
    stored = game.storage.records;
  }

  // The program starts again and goes on from what it saved.
  GameHarness game(kSeed + 1);
  game.drawEvery = 0;
  game.storage.records = stored;
  ScriptedPlayer player(game, "restarted");
  player.startProgram();
  player.loadGame();
  EXPECT_EQ(PersistentData::currentLevel, 4u);
  win(player, 4, L::CHARACTER_LEX_PALADIN);
  win(player, 5, L::CHARACTER_LEX_PALADIN);
  win(player, 6, L::CHARACTER_SHARK_WATERFALLS_STUART);
  // The last battle is lost once by standing still, then retried and won.
  player.chooseEnemy(7);
  player.chooseHero(L::CHARACTER_SHARK_WATERFALLS_STUART);
  player.startBattle();
  EXPECT_FALSE(player.fight(Tactics{.idle = true}).won);
  player.retry();
  const BattleResult last = player.fight(against(7));
  ASSERT_TRUE(last.won);
  player.continueAfterWin();
  player.watchEnding();
  const std::vector<std::string> seen = {
      "logo",     "main menu", "play menu", "map",      "battle 5", "win",      "map", "battle 6", "win", "map",
      "battle 7", "win",       "map",       "battle 8", "loss",     "battle 8", "win", "ending",   "map"};
  EXPECT_EQ(player.screens, seen);
  EXPECT_EQ(PersistentData::currentLevel, 8u);
  for (const unsigned enemy : {L::CHARACTER_MAGNUS_STEELBLADE, L::CHARACTER_ALEXANDER_RED_DEVIL}) {
    EXPECT_GT(PersistentData::scores.at(enemy).value_or(0), 0) << enemy;
  }
}

}  // namespace
