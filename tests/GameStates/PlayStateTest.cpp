// The battle screen on the real levels: the frozen opening, the release, the
// endings with their popups, progress and next screens, surrender from the
// pause menu, and the teardown.
#include "GameStates/PlayState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GUI/SpriteHighlightTextButton.h"
#include "Game.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/PlayFixture.h"
#include "GameStates/WinPopup.h"
#include "LevelDatas/AllLevels.h"
#include "LevelDatas/HeroRoster.h"
#include "LevelDatas/Script.h"

namespace {

using namespace script;

// Magnus with one long message in place of his plan, for a battle that ends
// while he speaks.
class ChattyMagnus : public LevelDataMagnus {
 public:
  // Only the normal list and the loop change. The opening stays that of Magnus, so openLevelOne
  // still works on this level, and the empty loop leaves nothing to follow the message.
  ChattyMagnus() {
    iaNormal = {say("I shall talk until the end of time.", NOT_CLICKABLE, 1000)};
    iaLoop.clear();
  }
};

// Brings a battle past its scripted opening and ends it on demand. The helpers act through
// battle(), red() and blue(), which look up the current screen on each call, so they also work on
// a battle put in place later with show. Those that use ASSERT macros have to return void, since a
// failed ASSERT returns from the function it stands in.
class PlayStateTest : public PlayFixture {
 protected:
  // Through the help card and Magnus's two opening lines, with the mouse.
  void openLevelOne() {
    ASSERT_TRUE(runUntil([&] { return red().help.tutorialPopupButton.enabled(); }, 2));
    screenshot("level1-help-card");
    clickCentre(red().help.tutorialPopupButton);
    clickAwayMessage("level1-dialogue");
    clickAwayMessage();
    // The battle is released only after the second line has been clicked away.
    ASSERT_TRUE(runUntil([&] { return battle().state == MatchState::Running; }, 2));
  }
  // Waits until the balloon holds its whole text, then clicks it away.
  void clickAwayMessage(const std::string& shot = "") {
    TimedText& text = red().dialogue.textBallonText;
    // Both flags are polled, because a click should come when the text is whole and waiting for
    // it. Three seconds make 180 frames at most.
    ASSERT_TRUE(runUntil([&] { return text.waitingText && !text.writtingText; }, 3));
    if (!shot.empty()) screenshot(shot);
    clickAt(400, 300);
  }
  // Hides the fixture's game(), which gives a pointer. This one needs the main object, so it works
  // only once the game has started.
  Game& game() { return *mainObject()->game(); }
  // One point more than the castle has left, so it falls whatever its health: 100 points take 101.
  // The battle takes notice in a later frame, so a step must follow.
  void fell(CastleBase& castle) { castle.hurt(castle.health() + 1); }
};

TEST_F(PlayStateTest, TheTutorialOpensFrozenAndSpeaks) {
  PlayState& b = startBattle<LevelDataTutorial>();
  EXPECT_EQ(b.state, MatchState::Opening);
  EXPECT_EQ(b.offset, 2) << "the two health plates stay beneath the sorted battlefield";
  run(1);
  EXPECT_EQ(b.state, MatchState::WaitingForScript);
  EXPECT_TRUE(red().dialogue.textBallon.visible());
  EXPECT_TRUE(log.contains("IA: 8 curr: 1018"));
  EXPECT_FALSE(blue().gameStarted);
  // Sixty frames have passed, yet the battle clock has not moved: it stands still while the script
  // holds the battle.
  EXPECT_DOUBLE_EQ(b.currentTime, 0);
  screenshot("tutorial-opening");
}

TEST_F(PlayStateTest, ASpellCutShortByTheEndIsNotLeftFrozenOnTheField) {
  PlayState& b = startQuiet<LevelDataMagnus>();
  ASSERT_TRUE(blue().spell2->cast(true));
  // Eighteen frames, enough for the cut-in to show but not for the spell to end.
  run(0.3);  // the power spell's cut-in is on screen
  ASSERT_TRUE(blue().spell2->casting);
  ASSERT_TRUE(b.layers->spellsMC.visible());
  fell(red());
  // The first frame finds the fallen castle and the second begins the closing, which has to take
  // the cut-in away.
  step(2);
  EXPECT_EQ(b.state, MatchState::ClosingWin);
  EXPECT_FALSE(b.layers->spellsMC.visible());
}

// Each castle makes its normal spell before its power spell, so a normal spell
// cast during the power spell's cut-in plays beneath it, whatever the compiler.
TEST_F(PlayStateTest, ANormalSpellCastDuringTheCutInPlaysBeneathIt) {
  PlayState& b = startQuiet<LevelDataMagnus>();
  const auto& layer = b.layers->spellsMC.children();
  // The positions of the visible children, in rising order. A child with a higher position is
  // drawn above the lower ones.
  auto shown = [&] {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < layer.size(); ++i) {
      if (layer[i]->visible()) at.push_back(i);
    }
    return at;
  };
  // The two castles are of different classes, so both are cast to their common base to share one
  // list.
  for (Castle* castle : {static_cast<Castle*>(&blue()), static_cast<Castle*>(&red())}) {
    ASSERT_TRUE(castle->spell2->cast(true));
    run(0.3);
    const std::vector<std::size_t> cutIn = shown();
    ASSERT_FALSE(cutIn.empty());
    ASSERT_TRUE(castle->spell1->cast(true));
    step(2);
    std::vector<std::size_t> normal;
    // What is visible now but was not during the cut-in alone belongs to the normal spell.
    for (std::size_t i : shown()) {
      if (std::find(cutIn.begin(), cutIn.end(), i) == cutIn.end()) normal.push_back(i);
    }
    ASSERT_EQ(normal.size(), 1u) << castle->owner;
    // The front of cutIn is its lowest position. With a cut-in at 3 and 4, the normal spell would
    // have to lie at 2 or below.
    EXPECT_LT(normal[0], cutIn.front()) << castle->owner;
    // Both spells must be over before the other castle's turn, or their sprites would be counted
    // with its own.
    ASSERT_TRUE(runUntil([&] { return !castle->spell1->casting && !castle->spell2->casting; }, 20));
  }
}

TEST_F(PlayStateTest, AWinStoresTheProgressAndLeadsThroughTheEndSpeechToTheMap) {
  PlayState& b = startBattle<LevelDataMagnus>();
  openLevelOne();
  run(2);
  screenshot("level1-hud");
  const double clock = b.currentTime;
  // Two seconds were run. The margin leaves room for a few frames in which the clock did not
  // count.
  EXPECT_GT(clock, 1.9);
  fell(red());
  step();
  // This state lasts a single frame. The next one starts the closing, and by then the progress is
  // stored and Magnus has joined the roster.
  EXPECT_EQ(b.state, MatchState::PlayerWon);
  step();
  EXPECT_EQ(b.state, MatchState::ClosingWin);
  EXPECT_TRUE(blue().finishedGame);
  EXPECT_EQ(PersistentData::currentLevel, 1u);
  EXPECT_TRUE(storage.records.count(PersistentData::cookieName));
  EXPECT_TRUE(Defines::heroDefinitions->find(LevelData::CHARACTER_MAGNUS_STEELBLADE)->canUse);
  EXPECT_TRUE(red().surrenderFlag.visible());
  EXPECT_LT(red().surrenderFlag.velocityY, 0);

  for (int line = 0; line < 4; ++line) clickAwayMessage();  // the beaten teacher's last words
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Popup; }, 5));
  EXPECT_TRUE(red().finished());
  EXPECT_FALSE(red().dialogue.textBallon.visible());
  // The popup plays first, and its button takes clicks only when it is enabled.
  ASSERT_TRUE(runUntil([&] { return b.winPopup->okButton->enabled(); }, 30));
  screenshot("level1-win-popup");
  clickCentre(*b.winPopup->okButton);
  ASSERT_TRUE(runUntil([&] { return currentAs<MenuSelectStage>() != nullptr; }, 2));
  // The battle is gone by now, so `b` must not be read any more. The checks look only at the
  // shared slots.
  EXPECT_EQ(Defines::gameMC, nullptr) << "the battle's slots are empty once it is gone";
  EXPECT_EQ(Defines::blueCastle, nullptr);
  EXPECT_FALSE(Defines::pauseUpgrade);
}

TEST_F(PlayStateTest, SurrenderFromThePauseMenuLosesAndRetryStartsAfresh) {
  PlayState& b = startBattle<LevelDataMagnus>();
  openLevelOne();
  clickCentre(b.hud->pauseButton);
  ASSERT_TRUE(Defines::getPause());
  // The pause menu gets a frame before its button is checked and clicked.
  step();
  ASSERT_TRUE(game().surrender->enabled());
  clickCentre(*game().surrender);
  // Surrender also lifts the pause, without which the battle could not go on to its closing.
  EXPECT_FALSE(Defines::getPause());
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::ClosingLoss; }, 1));
  EXPECT_EQ(PersistentData::currentLevel, 0u) << "a loss stores nothing";
  EXPECT_TRUE(blue().surrenderFlag.visible());
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Popup; }, 5));
  EXPECT_FALSE(blue().castleButtonUpgrade.visible());
  ASSERT_TRUE(runUntil([&] { return b.lossPopup->retryButton->enabled(); }, 10));
  screenshot("level1-loss-popup");
  // The fixture's own pointer keeps the level alive after the battle is gone, so the address can
  // still be compared.
  const LevelData* fought = level.get();
  clickCentre(*b.lossPopup->retryButton);
  ASSERT_TRUE(runUntil([&] { return currentAs<PlayState>() && currentAs<PlayState>() != &b; }, 2));
  PlayState& again = battle();
  EXPECT_EQ(&again.level(), fought) << "a retry fights the same level object";
  EXPECT_EQ(again.state, MatchState::Opening);
  // The new castle is stocked from the level again, not from what was left of the first battle.
  EXPECT_EQ(blue().food, fought->allyStock.food);
  EXPECT_DOUBLE_EQ(again.currentTime, 0);
}

TEST_F(PlayStateTest, SurrenderIsOfferedOnlyWhileTheMatchIsUndecided) {
  PlayState& tutorial = startBattle<LevelDataTutorial>();
  ASSERT_TRUE(runUntil([&] { return red().currentIA() == IA_START; }, 1));
  EXPECT_FALSE(tutorial.surrenderAllowed());

  // This battle is put in place directly, so the fixture's `level` still names the tutorial.
  PlayState& b = show<PlayState>(std::make_shared<LevelDataMagnus>());
  run(0.5);
  EXPECT_FALSE(b.surrenderAllowed()) << "not during the opening";
  openLevelOne();
  EXPECT_FALSE(b.surrenderAllowed()) << "not while the tutorial list is passed";
  ASSERT_TRUE(runUntil([&] { return red().currentIA() == IA_NORMAL; }, 1));
  EXPECT_TRUE(b.surrenderAllowed());
  // The computer's castle falls. Until its script turns to its end list two
  // frames later, the pause menu must not offer to turn the win into a loss.
  fell(red());
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_FALSE(b.surrenderAllowed()) << frame;
    // Losing the focus brings up the pause menu without the pause button. The click on the
    // disabled Surrender must then do nothing.
    mainObject()->onFocusLost();
    step();
    EXPECT_FALSE(game().surrender->enabled()) << frame;
    clickCentre(*game().surrender);
    // A battle left paused would never reach the closing that is checked after the loop.
    if (Defines::getPause()) clickCentre(*game().resume);
  }
  EXPECT_EQ(b.state, MatchState::ClosingWin);
}

TEST_F(PlayStateTest, ALostTutorialLeadsToTheCampaignMapToo) {
  PlayState& b = startBattle<LevelDataTutorial>();
  run(0.5);
  fell(blue());  // a fall counts only once the battle runs
  run(0.5);
  EXPECT_EQ(b.state, MatchState::WaitingForScript);
  // The tutorial would wait for its lessons, so the test releases it by hand. The castle is
  // already down, and the next frame counts the fall.
  b.state = MatchState::Running;
  step();
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Popup; }, 5));
  ASSERT_TRUE(runUntil([&] { return b.lossPopup->cancelButton->enabled(); }, 10));
  clickCentre(*b.lossPopup->cancelButton);
  ASSERT_TRUE(runUntil([&] { return currentAs<MenuSelectStage>() != nullptr; }, 2));
  // The map opens even so, but the tutorial still counts as not won.
  EXPECT_FALSE(PersistentData::tutorialFinished);
}

TEST_F(PlayStateTest, BothCastlesFallingInOneFrameIsALoss) {
  PlayState& b = startBattle<LevelDataMagnus>();
  openLevelOne();
  // Red is felled first, so the loss cannot come from the order of these two calls.
  fell(red());
  fell(blue());
  step();
  EXPECT_EQ(b.state, MatchState::PlayerLost);
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Popup; }, 5));
  EXPECT_NE(b.lossPopup, nullptr);
  EXPECT_EQ(b.winPopup, nullptr);
}

TEST_F(PlayStateTest, AMessageCutOffByTheEndLeavesNoBalloon) {
  PlayState& b = startBattle<ChattyMagnus>();
  openLevelOne();
  // Waits for a text that is still being written, so that the end comes in the middle of it.
  ASSERT_TRUE(runUntil([&] { return red().dialogue.textBallonText.writtingText; }, 3));
  fell(blue());
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Popup; }, 5));
  EXPECT_FALSE(red().dialogue.textBallon.visible());
  EXPECT_FALSE(red().dialogue.textBallonPointerEnemy.visible());
  EXPECT_FALSE(red().dialogue.msgFixer.visible());
  screenshot("level1-loss-after-speech");
}

TEST_F(PlayStateTest, StockPastTheCapShowsAsTheCapAndKeepsItsValue) {
  PlayState& b = startBattle<LevelDataMagnus>();
  openLevelOne();
  // The cap itself, one above it and a few above it: all three read 999 on both displays.
  for (int stock : {999, 1000, 1004}) {
    blue().food = stock;
    blue().mineral = stock;
    step();
    EXPECT_EQ(b.hud->stock.foodLabel.currentText, "999") << stock;
    EXPECT_EQ(blue().menu.labels.mineralLabel.currentText, "999") << stock;
    // Not an exact match, since the castle may gain food during the step. It must only not be cut
    // down to 999.
    EXPECT_GE(blue().food, stock);
  }
}

// Every level sets up, opens with the mouse, fights for a minute with the
// computer's plan running, and leaves nothing of itself in the hub.
TEST_F(PlayStateTest, EveryLevelOpensAndFights) {
  start(Defines::WEB_DISTRIBUTION_MODE);
  for (auto& made : allLevels()) {
    std::shared_ptr<LevelData> fought(std::move(made));
    PlayState& b = show<PlayState>(fought);
    const bool released = runUntil(
        [&] {
          // The condition also plays the mouse: on each frame it closes the help card or clicks a
          // finished message away, until the battle is released or 30 seconds have passed.
          if (red().help.tutorialPopupButton.enabled()) clickCentre(red().help.tutorialPopupButton);
          const TimedText& text = red().dialogue.textBallonText;
          if (red().dialogue.msgFixer.visible() && text.waitingText && !text.writtingText) clickAt(400, 300);
          return b.state == MatchState::Running;
        },
        30);
    if (fought->LEVEL_ID == 0) {
      EXPECT_FALSE(released) << "the tutorial waits for its lessons";
      continue;
    }
    ASSERT_TRUE(released) << fought->LEVEL_ID;
    // A full stock, so that the clicks on the unit button below can be paid for.
    blue().food = blue().wood = blue().mineral = 999;
    // At most 3600 frames, a minute of battle, with a click on the last unit button every 120
    // frames, or two seconds. A battle that is decided sooner ends the loop.
    for (int i = 0; i < 60 * 60 && b.state == MatchState::Running; ++i) {
      if (i % 120 == 0 && !blue().unitBar.unitButtons.empty()) clickCentre(*blue().unitBar.unitButtons.back());
      step();
    }
    EXPECT_NE(red().currentIA(), IA_START) << fought->LEVEL_ID;
    if (fought->LEVEL_ID == 8) screenshot("level8-fight");
  }
  // Replaces the last battle, since the shared slots are empty only once no battle is left.
  show<MenuSelectStage>();
  EXPECT_EQ(Defines::gameMC, nullptr);
  EXPECT_EQ(Defines::entitiesGame, nullptr);
  EXPECT_EQ(Defines::redCastle, nullptr);
}

}  // namespace
