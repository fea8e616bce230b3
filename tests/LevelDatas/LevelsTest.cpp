#include "LevelDatas/Levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/ResourcePool.h"
#include "LevelDatas/AllLevels.h"
#include "LevelDatas/HeroRoster.h"

namespace {

using L = LevelData;

constexpr int kBalloonRows = 2;
constexpr std::size_t kBalloonCells = 33;

std::vector<const ScriptCommand*> commandsOf(const LevelData& level) {
  std::vector<const ScriptCommand*> commands;
  for (const L::Script* script : {&level.iaStart, &level.iaTutorial, &level.iaNormal, &level.iaLoop, &level.iaWarning,
                                  &level.iaDanger, &level.playerWin, &level.iaWin}) {
    for (const ScriptCommand& command : *script) commands.push_back(&command);
  }
  return commands;
}

// The balloon's rows as the font lays a text out: a line break starts the next row,
// and a full row goes on in the next one with the next character, whatever it is.
struct Row {
  std::string text;
  bool wrapped;  // the row before it filled up, no line break
};

std::vector<Row> balloonRows(const std::string& text) {
  std::vector<Row> rows{{"", false}};
  for (char c : text) {
    if (c == '\n') {
      rows.push_back({"", false});
      continue;
    }
    if (rows.back().text.size() == kBalloonCells) rows.push_back({"", true});
    rows.back().text += c;
  }
  return rows;
}

TEST(Levels, BalloonRowsFollowTheFont) {
  EXPECT_EQ(balloonRows(std::string(33, 'a') + "\nb").size(), 2u);  // a full row and its break take one row
  EXPECT_EQ(balloonRows(std::string(34, 'a')).back().text, "a");
  EXPECT_TRUE(balloonRows(std::string(34, 'a')).back().wrapped);
}

TEST(Levels, EveryMessageFitsTheBalloonWithoutSplittingAWord) {
  for (const auto& level : allLevels()) {
    for (const ScriptCommand* command : commandsOf(*level)) {
      const std::string& text = command->text();
      if (command->code() != L::COMMAND_MSG_ENEMY && command->code() != L::COMMAND_MSG_TUTORIAL) {
        EXPECT_TRUE(text.empty());
        continue;
      }
      SCOPED_TRACE("level " + std::to_string(level->LEVEL_ID) + ": \"" + text + "\"");
      ASSERT_FALSE(text.empty());
      // The font has glyphs for printable ASCII only.
      EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= 32 && c <= 126); }));
      const std::vector<Row> rows = balloonRows(text);
      EXPECT_LE(rows.size(), std::size_t{kBalloonRows});
      for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].wrapped) continue;
        // A row that fills up must end on a space, and the next must not open with one.
        EXPECT_EQ(rows[i - 1].text.back(), ' ');
        EXPECT_NE(rows[i].text.front(), ' ');
      }
    }
  }
}

TEST(Levels, FaceTheirEnemyHeroesInCampaignOrder) {
  const auto levels = allLevels();
  for (int id = 0; id < static_cast<int>(levels.size()); ++id) {
    const LevelData& level = *levels[id];
    SCOPED_TRACE("level " + std::to_string(id));
    EXPECT_EQ(level.LEVEL_ID, id);
    // Each battlefield belongs to its enemy hero.
    EXPECT_EQ(level.background, level.enemyCharacter + 99);
    // The enemy hero brings its own two spells and is unlocked by winning this level.
    const HeroRoster roster(id);
    const HeroDefinition* enemy = roster.find(level.enemyCharacter);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(level.enemySpell1, enemy->spell1);
    EXPECT_EQ(level.enemySpell2, enemy->spell2);
    if (id > 0) {
      EXPECT_TRUE(enemy->canUse);
      const HeroRoster before(id - 1);
      EXPECT_FALSE(before.find(level.enemyCharacter)->canUse);
    }
  }
}

TEST(Levels, KeepTheCastleStandingAndTheThresholdsApart) {
  for (const auto& level : allLevels()) {
    SCOPED_TRACE("level " + std::to_string(level->LEVEL_ID));
    // The castle starts at level 1, which exists only with a limit of 2 or more.
    EXPECT_GE(level->castleDefinition.upgradeLimit, 2);
    EXPECT_LT(level->iaDangerHPPercent, level->iaWarningHPPercent);
  }
}

int unitPopulation(const LevelData& level, std::uint32_t unit) {
  switch (unit) {
    case L::UNIT_VILLAGER:
      return level.villagerDefinition.population;
    case L::UNIT_WARRIOR:
      return level.warriorDefinition.population;
    case L::UNIT_GOLEM:
      return level.golemDefinition.population;
    case L::UNIT_BALLISTA:
      return level.ballistaDefinition.population;
    case L::UNIT_HORSERIDER:
      return level.horseRiderDefinition.population;
    case L::UNIT_ELEPHANTRIDER:
      return level.elephantRiderDefinition.population;
    case L::UNIT_ARCHER:
      return level.archerDefinition.population;
    case L::UNIT_CROSSBOWMAN:
      return level.crossbowManDefinition.population;
    default:
      return 0;  // no such kind: the command would never end
  }
}

// A command that can never finish stops the computer for the rest of the battle.
TEST(Levels, AskNothingTheComputerCastleCanNeverDo) {
  for (const auto& level : allLevels()) {
    SCOPED_TRACE("level " + std::to_string(level->LEVEL_ID));
    const int castleLevel = std::min(1 + level->enemyStart.castle, level->castleDefinition.upgradeLimit - 1);
    const int populationLimit = level->castleDefinition.populationLimit.at(castleLevel);
    for (const ScriptCommand* command : commandsOf(*level)) {
      SCOPED_TRACE(command->toString());
      EXPECT_GE(command->code(), L::COMMAND_BUILD_UNIT);
      EXPECT_LE(command->code(), L::COMMAND_HELP_SCREEN);
      if (command->code() == L::COMMAND_BUILD_UNIT) {
        EXPECT_GT(unitPopulation(*level, command->unit()), 0);
        EXPECT_GE(command->count(), 1);
        EXPECT_LE(command->count() * unitPopulation(*level, command->unit()), populationLimit);
      }
      if (command->code() == L::COMMAND_CAST_SPELL_1 || command->code() == L::COMMAND_CAST_SPELL_2) {
        EXPECT_LE(command->spellMode(), L::CHEAT_SPELL_ALL);
      }
      if (command->code() == L::COMMAND_HELP_SCREEN) {
        EXPECT_NE(command->picture(), nullptr);
      }
    }
  }
}

TEST(Levels, EachCampaignBattleOpensWithAHelpPictureOfItsOwn) {
  std::set<const PictureAsset*> pictures;
  for (const auto& level : allLevels()) {
    if (level->LEVEL_ID == 0) continue;
    ASSERT_FALSE(level->iaStart.empty());
    EXPECT_EQ(level->iaStart.front().code(), L::COMMAND_HELP_SCREEN);
    pictures.insert(level->iaStart.front().picture());
  }
  EXPECT_EQ(pictures.size(), 8u);
}

}  // namespace
