// The campaign map with its hero chooser and spell card, driven with the mouse.
#include "GameStates/MenuSelectStage.h"

#include "Engine/BitmapCache.h"
#include "Engine/Settings.h"
#include "GameStates/MenuState.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/Levels.h"
#include "ScreenFixture.h"

namespace {

using L = LevelIdentifiers;

// Puts the campaign progress in memory, opens the map on it inside the running game, and clicks
// through stage coordinates, so whatever overlay lies on top takes the click as it would for a
// player. The results are read back from the map's widgets, its levelData, PersistentData and the
// in-memory storage. Tests begin with openMap, except the one on stored heroes, which feeds
// records through loading. PersistentData and the roster are shared by the whole process, so the
// progress must be set before the screen is made, and a screen replaced by a newer one must not be
// touched again.
class MenuSelectStageTest : public ScreenFixture {
 protected:
  // The map at a progress, with the tutorial won and a best against Magnus.
  // The game starts once, in a build, and the map opens on what is in memory.
  MenuSelectStage& openMap(unsigned level, unsigned hero = L::CHARACTER_LEX_PALADIN,
                           int mode = Defines::WEB_DISTRIBUTION_MODE) {
    // The mode counts only on the first call in a test. Once the game runs, a second openMap keeps
    // the build it was started in.
    if (!game()) start(mode);
    // The reset has to come after the start, which reads stored data, and before the assignments
    // below, which it would wipe.
    PersistentData::resetData();
    PersistentData::currentLevel = level;
    PersistentData::tutorialFinished = level > 0;
    PersistentData::currentCharacter = hero;
    PersistentData::setBest(L::CHARACTER_MAGNUS_STEELBLADE, L::CHARACTER_PETER_ELF_GREEN, 1'234'567);
    // The later checks for an empty storage depend on this: a record found after it was written by
    // the screens under test.
    storage.records.clear();  // nothing stored yet
    auto& map = show<MenuSelectStage>();
    step();
    return map;
  }
  // The index counts from 0, so the enemy of level 4 is enemy(map, 3).
  SpriteHighlightButton& enemy(MenuSelectStage& map, int i) { return *map.enemyButtons[static_cast<std::size_t>(i)]; }
  std::string text(const SpriteSheetText& box) { return box.currentText.value_or(""); }
};

TEST_F(MenuSelectStageTest, TheProgressUnlocksTheEnemiesAndChoosesTheNextOne) {
  struct Case {
    unsigned level;
    int chosenLevel;
    double markerX, markerY;
    bool scoreShown;
    bool chooserOpen;
  };
  // Progress 0 leads to level 1 and progress 3 to level 4, but progress 8 stays on level 8, since
  // no ninth enemy exists. Level 8 is then already beaten, which is why only that case shows a
  // score. It must stay last: the log is not cleared between the cases, and its "no target" line
  // would still be found in a later one.
  const Case cases[] = {{0, 1, 361, 301, false, false}, {3, 4, 338, 217, false, true}, {8, 8, -51, -52, true, true}};
  for (const Case& c : cases) {
    MenuSelectStage& map = openMap(c.level);
    // At progress 3 the buttons 0 to 3 are live, three beaten enemies and the next one. At
    // progress 8 the comparison holds for all eight.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(enemy(map, i).enabled(), i <= static_cast<int>(c.level)) << c.level;
    EXPECT_EQ(map.levelData->LEVEL_ID, c.chosenLevel);
    EXPECT_DOUBLE_EQ(map.miniBackground->x(), c.markerX);
    EXPECT_DOUBLE_EQ(map.miniBackground->y(), c.markerY);
    EXPECT_EQ(map.pointsText->visible(), c.scoreShown);
    EXPECT_EQ(map.rollOverMC->visible(), c.chooserOpen);
    EXPECT_TRUE(map.playButton->enabled());
    EXPECT_TRUE(enemy(map, c.chosenLevel - 1).sprite->glow().has_value());
    EXPECT_EQ(log.contains("no target"), c.level == 8);
  }
}

TEST_F(MenuSelectStageTest, ABeatenEnemyShowsItsBestScoreAndTheHeroWhoMadeIt) {
  MenuSelectStage& map = openMap(3);
  clickOn(enemy(map, 0));  // under the open chooser
  EXPECT_EQ(map.levelData->LEVEL_ID, 4);
  clickOn(*map.chooser->overlayCancelButton);
  EXPECT_FALSE(map.rollOverMC->visible());
  // The same click that did nothing under the chooser now selects the enemy.
  clickOn(enemy(map, 0));
  EXPECT_EQ(map.levelData->LEVEL_ID, 1);
  EXPECT_TRUE(map.pointsText->visible());
  EXPECT_EQ(text(*map.pointsText), "1,234,567");
  // The portrait is told by its sheet, which relies on addBitmap giving an equal result for the
  // same resource.
  EXPECT_EQ(map.killerPortrait->spriteSheet, MovieClipUtils::addBitmap(ResourcePool::ImgUIMenuStagePeterElf));
  EXPECT_EQ(text(*map.enemyPanel->name), "Magnus Steelblade");
  // The address shows whether a click made a new level: neither the enemy already chosen nor a
  // locked one may replace the object.
  const LevelData* chosen = map.levelData.get();
  clickOn(enemy(map, 0));
  EXPECT_EQ(map.levelData.get(), chosen);
  clickOn(enemy(map, 4));  // not unlocked
  EXPECT_EQ(map.levelData.get(), chosen);
  clickOn(enemy(map, 2));  // beaten, but its best was never recorded
  EXPECT_EQ(text(*map.pointsText), "0");
  EXPECT_EQ(map.killerPortrait->spriteSheet, MovieClipUtils::addBitmap(ResourcePool::ImgUIUnknownMini));
}

TEST_F(MenuSelectStageTest, APressOnAnUnlockedHeroPicksItForTheComingBattle) {
  MenuSelectStage& map = openMap(3);
  // Finds a tile by its hero and not by its position. A missing hero throws, which fails the test,
  // because there would be no picture to refer to.
  const auto tile = [&](unsigned hero) -> SpriteBitmap& {
    for (auto& t : map.chooser->tiles) {
      if (t.hero == hero) return *t.picture;
    }
    throw std::logic_error("no tile");
  };
  std::vector<unsigned> live;
  for (auto& t : map.chooser->tiles) {
    if (t.live) live.push_back(t.hero);
  }
  // Compared in tile order, so a change in the order of the tiles fails here too.
  EXPECT_EQ(live, (std::vector<unsigned>{1, 2, 3, 4}));
  // Rose is still locked at this progress, so the click leaves the chooser open.
  clickOn(tile(L::CHARACTER_ROSE_MAGMA_HEART));
  EXPECT_TRUE(map.rollOverMC->visible());
  // The move and the press arrive in the same frame, and the chooser is checked before the button
  // goes up again.
  pointAt(tile(L::CHARACTER_PETER_ELF_GREEN).x() + 50, tile(L::CHARACTER_PETER_ELF_GREEN).y() + 50);
  press();  // a pick takes effect on the press
  EXPECT_FALSE(map.rollOverMC->visible());
  release();
  EXPECT_EQ(PersistentData::currentCharacter, L::CHARACTER_PETER_ELF_GREEN);
  EXPECT_EQ(text(*map.allyPanel->name), "Peter Elf Green");
  // The pick changes who fights and with which spells, while the chosen enemy stays that of level
  // 4.
  EXPECT_EQ(map.levelData->allyCharacter, L::CHARACTER_PETER_ELF_GREEN);
  EXPECT_EQ(map.levelData->allySpell1, L::SPELL_HERMES_SPEED);
  EXPECT_EQ(map.levelData->allySpell2, L::SPELL_GAIA_FURY);
  EXPECT_EQ(map.levelData->LEVEL_ID, 4);
  EXPECT_TRUE(storage.records.empty());  // in memory until the next save
}

// After a new game the roster may still hold heroes of an old campaign: the
// chooser offers exactly what the progress unlocks, and no CANCEL.
TEST_F(MenuSelectStageTest, TheChooserFollowsTheProgressNotTheRoster) {
  // The progress is set before the game starts so that the start sees a finished campaign. openMap
  // then finds the game running and only resets PersistentData.
  start(Defines::WEB_DISTRIBUTION_MODE, [] { PersistentData::currentLevel = 8; });  // the roster as it was
  MenuSelectStage& old = openMap(8);
  for (auto& t : old.chooser->tiles) {
    const bool neverPlayable = t.hero == L::CHARACTER_LOUIS_LOONY_JOCKER || t.hero == L::CHARACTER_ALEXANDER_RED_DEVIL;
    EXPECT_EQ(t.picture->visible(), !neverPlayable) << t.hero;
    EXPECT_EQ(t.live, !neverPlayable) << t.hero;
  }
  // This map takes the place of the first one, so `old` must not be used from here on.
  MenuSelectStage& map = openMap(0);
  // At progress 0 the chooser does not open by itself, so the test has to ask for it.
  clickOn(*map.chooseButton);
  ASSERT_TRUE(map.rollOverMC->visible());
  EXPECT_FALSE(map.chooser->overlayCancelButton->visible());
  for (auto& t : map.chooser->tiles) EXPECT_EQ(t.live, t.hero == L::CHARACTER_LEX_PALADIN) << t.hero;
  // Not only the tiles: the shared roster entry must also say that Magnus cannot be used at
  // progress 0.
  EXPECT_FALSE(Defines::heroDefinitions->find(L::CHARACTER_MAGNUS_STEELBLADE)->canUse);
}

// A stored hero that the player may not lead (a hero with no place in the
// roster, the drill master, a lord not yet beaten) leaves Lex Paladin in charge.
TEST_F(MenuSelectStageTest, AStoredHeroThePlayerMayNotLeadLeavesLexInCharge) {
  // The first two records have all eight levels won, so progress cannot be what rules their heroes
  // out. The third has only two wins.
  const char* records[] = {
      R"({"created":true,"tutorialFinished":true,"currentLevel":8,"currentCharacter":7})",
      R"({"created":true,"tutorialFinished":true,"currentLevel":8,"currentCharacter":12})",
      R"({"created":true,"tutorialFinished":true,"currentLevel":2,"currentCharacter":6})",
  };
  for (const char* record : records) {
    storage.records[PersistentData::cookieName] = record;
    // The first record is read by the start-up and the other two by loadData in the running game,
    // so both ways in are covered.
    if (game()) {
      PersistentData::loadData();
    } else {
      start(Defines::WEB_DISTRIBUTION_MODE);  // the game's own start-up reads it
    }
    // Cleared for each record, so that a portrait complaint is charged to the record that caused
    // it.
    log.lines.clear();
    MenuSelectStage& map = show<MenuSelectStage>();
    step();
    EXPECT_EQ(text(*map.allyPanel->name), "Lex Paladin") << record;
    EXPECT_EQ(map.allyPanel->portrait->spriteSheet, MovieClipUtils::addBitmap(ResourcePool::ImgLexPaladin)) << record;
    EXPECT_EQ(map.levelData->allyCharacter, L::CHARACTER_LEX_PALADIN) << record;
    EXPECT_EQ(map.levelData->allySpell1, L::SPELL_SWORD_PUNISHMENT) << record;
    EXPECT_EQ(map.levelData->allySpell2, L::SPELL_CALL_OF_DUTY) << record;
    EXPECT_FALSE(log.contains("INVALID PORTRAIT")) << record;
  }
}

TEST_F(MenuSelectStageTest, TheSpellCardShowsASpellAndHoldsTheMapUntilBack) {
  MenuSelectStage& map = openMap(0, PersistentData::NO_CHARACTER);
  // With no hero stored, the map does not just show Lex, it also writes him into PersistentData.
  EXPECT_EQ(PersistentData::currentCharacter, L::CHARACTER_LEX_PALADIN);
  EXPECT_EQ(map.levelData->allySpell1, L::SPELL_SWORD_PUNISHMENT);
  EXPECT_EQ(map.levelData->allySpell2, L::SPELL_CALL_OF_DUTY);
  clickOn(*map.allyPanel->spells[0].info);
  ASSERT_TRUE(map.spellRollOverMC->visible());
  SpellCard& card = *map.spellCard;
  EXPECT_EQ(text(*card.spellPopupName), "SWORD PUNISHMENT");
  EXPECT_EQ(text(*card.spellPopupMana), "MANA: 75");
  EXPECT_EQ(text(*card.spellPopupCooldown), "COOLDOWN: 25");
  EXPECT_FALSE(text(*card.spellPopupDescription).empty());
  clickAt(745, 457);  // PLAY, under the card
  // Had the click reached PLAY, the battle would be the current screen and currentAs would give
  // null.
  EXPECT_EQ(currentAs<MenuSelectStage>(), &map);
  clickOn(*card.overlaySpellBackButton);
  EXPECT_FALSE(map.spellRollOverMC->visible());
  // The same card object is filled again, this time from the enemy's second spell.
  clickOn(*map.enemyPanel->spells[1].info);
  EXPECT_EQ(text(*card.spellPopupName), "TITANIC GROWTH");
  EXPECT_EQ(text(*card.spellPopupCooldown), "COOLDOWN: 60");
}

TEST_F(MenuSelectStageTest, PlaySavesAndFightsTheChosenLevelWhileBackSavesNothing) {
  MenuSelectStage& map = openMap(0, PersistentData::NO_CHARACTER);
  clickOn(*map.backButton);
  EXPECT_TRUE(storage.records.empty());
  ASSERT_NE(currentAs<MenuState>(), nullptr);
  EXPECT_EQ(currentAs<MenuState>()->type, MenuState::TYPE_BACK);

  auto& again = show<MenuSelectStage>();
  step();
  // Taken before the click, because the map gives way to the battle. The battle must fight this
  // very object and not a copy of it.
  const LevelData* chosen = again.levelData.get();
  clickOn(*again.playButton);
  ASSERT_NE(screen()->battleScreen(), nullptr);
  EXPECT_EQ(&screen()->battleScreen()->level(), chosen);
  // The saved hero is 1, Lex, although the map was first opened with none: the first map's choice
  // stayed in memory.
  EXPECT_NE(storage.records.at(PersistentData::cookieName).find("\"currentCharacter\":1"), std::string::npos);
}

// Reuses openMap with the distribution mode as its parameter, so the test runs once in each build.
class MapLinksTest : public MenuSelectStageTest, public ::testing::WithParamInterface<int> {};

// Only the portal build has links on the map; its wordmark and MORE GAMES lie
// above the overlays and stay live, while the store button goes with the map.
TEST_P(MapLinksTest, OnlyThePortalBuildLinksOutAndItsLinksStayAboveTheChooser) {
  const bool portal = GetParam() == Defines::OSTRAVELLE_DISTRIBUTION_MODE;
  MenuSelectStage& map = openMap(2, L::CHARACTER_LEX_PALADIN, GetParam());
  ASSERT_EQ(map.ostravelleButton != nullptr, portal);
  ASSERT_EQ(map.moreGamesButton != nullptr, portal);
  ASSERT_EQ(map.androidButton != nullptr, portal);
  // The other builds end here, having shown that the three buttons were never made.
  if (!portal) return;
  ASSERT_TRUE(map.rollOverMC->visible());
  clickOn(*map.ostravelleButton);
  clickOn(*map.moreGamesButton);
  clickOn(*map.androidButton);
  // Three clicks but two links: the store button lies under the open chooser, which takes its
  // click.
  EXPECT_EQ(links.opened,
            (std::vector<std::string>{std::string(settings::kOstravelleUrl), std::string(settings::kOstravelleUrl)}));
  clickOn(*map.chooser->overlayCancelButton);
  clickOn(*map.androidButton);
  EXPECT_EQ(links.opened.back(), settings::kVornAndroidUrl);
  EXPECT_EQ(currentAs<MenuSelectStage>(), &map);
}

INSTANTIATE_TEST_SUITE_P(Modes, MapLinksTest, ::testing::ValuesIn(kModes), ModeName());

}  // namespace
