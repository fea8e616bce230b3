// Each way out of a battle, through the popups' buttons: the campaign map after
// a win or EXIT, the ending after the last level, the main menu after a
// replayed tutorial, and the same level again after RETRY.
#include "GameStates/EndState.h"
#include "GameStates/LossPopup.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/PlayFixture.h"
#include "GameStates/WinPopup.h"

namespace {

using L = LevelIdentifiers;

class BattleEndTest : public PlayFixture {
 protected:
  // Plays on, clicking the help card and the computer's messages away, until
  // the condition holds.
  template <class Condition>
  bool playUntil(Condition condition, double seconds = 60) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      if (condition()) return true;
      IACastle& r = red();
      const TimedText& message = r.dialogue.textBallonText;
      if (r.help.tutorialPopup.visible() && r.help.tutorialPopupButton.enabled()) {
        clickCentre(r.help.tutorialPopupButton);
      } else if (message.waitingText && !message.writtingText) {
        clickAt(400, 300);
      } else {
        step();
      }
    }
    return condition();
  }
  // Decides the battle and waits until the popup's buttons work.
  void decide(PlayState& b, bool won) {
    ASSERT_TRUE(playUntil([&] { return b.state == MatchState::Running; })) << "the battle never began";
    if (won) {
      b.state = MatchState::PlayerWon;
    } else {
      b.surrender();
    }
    ASSERT_TRUE(playUntil([&] {
      return won ? b.winPopup && b.winPopup->okButton->enabled() : b.lossPopup && b.lossPopup->cancelButton->enabled();
    })) << "no popup";
  }
};

TEST_F(BattleEndTest, AWonCampaignLevelLeadsToTheMapOnceWhateverIsClicked) {
  PlayState& b = startBattle<LevelDataMagnus>();
  PersistentData::resetData();
  decide(b, true);
  // The new best was stored when the popup opened.
  EXPECT_GT(PersistentData::scoreOf(L::CHARACTER_MAGNUS_STEELBLADE), 0);
  EXPECT_NE(storage.records.at(PersistentData::cookieName)
                .find(std::to_string(static_cast<long long>(PersistentData::scoreOf(L::CHARACTER_MAGNUS_STEELBLADE)))),
            std::string::npos);
  EXPECT_EQ(PersistentData::currentLevel, 1u);
  GameHost* realHost = Defines::host;
  CountingHost counting(*realHost);
  Defines::host = &counting;
  const platform::Rect r =
      b.winPopup->okButton->sprite->globalTransform().mapRect(b.winPopup->okButton->sprite->contentBounds());
  for (int i = 0; i < 6; ++i) clickAt(r.x + r.w / 2, r.y + r.h / 2);  // on into the fade-out
  run(0.5);
  Defines::host = realHost;
  EXPECT_EQ(counting.installs, 1);
  EXPECT_NE(currentAs<MenuSelectStage>(), nullptr);
}

TEST_F(BattleEndTest, TheLastWinLeadsToTheEndingAndAReplayedTutorialToTheMainMenu) {
  PlayState& last = startBattle<LevelDataAlexanderDevil>();
  decide(last, true);
  clickCentre(*last.winPopup->okButton);
  run(0.6);
  EXPECT_NE(currentAs<EndState>(), nullptr);

  PersistentData::tutorialFinished = true;
  PlayState& replay = show<PlayState>(std::make_shared<LevelDataTutorial>());
  replay.state = MatchState::PlayerWon;
  ASSERT_TRUE(playUntil([&] { return replay.winPopup && replay.winPopup->okButton->enabled(); }));
  clickCentre(*replay.winPopup->okButton);
  run(0.6);
  ASSERT_NE(currentAs<MenuState>(), nullptr);
  EXPECT_EQ(currentAs<MenuState>()->type, MenuState::TYPE_NEXT);
}

TEST_F(BattleEndTest, ALostBattleIsRetriedOnTheSameLevelOrLeftForTheMap) {
  PlayState& first = startBattle<LevelDataPeterElf>();
  decide(first, false);
  clickCentre(*first.lossPopup->retryButton);
  run(0.6);
  PlayState* again = currentAs<PlayState>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, &first);
  EXPECT_EQ(again->levelData, level);
  decide(*again, false);
  clickCentre(*again->lossPopup->cancelButton);
  run(0.6);
  EXPECT_NE(currentAs<MenuSelectStage>(), nullptr);
}

}  // namespace
