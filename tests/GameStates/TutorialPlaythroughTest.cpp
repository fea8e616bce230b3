// The tutorial played from its first message to the win and the campaign map,
// with nothing but mouse events at the places a player would click.
#include <gtest/gtest.h>

#include "Buildings/ResourceBuilding.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/PlayFixture.h"
#include "GameStates/WinPopup.h"
#include "Spells/Spell.h"

namespace {

using L = LevelData;

class TutorialPlaythroughTest : public PlayFixture {
 protected:
  const ScriptCommand* command() { return red().runner.currentCommand(); }
  bool atCommand(std::uint32_t code, std::uint32_t tutorialCode = 0) {
    const ScriptCommand* c = command();
    return c && red().runner.state == ScriptRunner::State::RunCommand && c->code() == code &&
           (tutorialCode == 0 || c->tutorialCode() == tutorialCode || c->upgradeStep() == tutorialCode);
  }
  // Waits for the message to be typed whole, then clicks it away.
  void dismiss(double x = 400, double y = 300) {
    ASSERT_TRUE(runUntil(
        [&] { return red().dialogue.textBallonText.waitingText && !red().dialogue.textBallonText.writtingText; }));
    const ScriptCommand* was = command();
    clickAt(x, y);
    ASSERT_TRUE(runUntil([&] { return command() != was || red().runner.state != ScriptRunner::State::RunCommand; }, 2))
        << was->text();
  }
  void waitFor(std::uint32_t code, std::uint32_t tutorialCode = 0, double seconds = 60) {
    ASSERT_TRUE(runUntil([&] { return atCommand(code, tutorialCode); }, seconds))
        << "waiting for " << code << "/" << tutorialCode << ", at " << (command() ? command()->toString() : "none");
  }

  // Through the first four messages to the lesson that asks for the castle.
  void toTheCastleLesson() {
    waitFor(L::COMMAND_MSG_ENEMY);
    dismiss();  // welcome
    waitFor(L::COMMAND_MSG_ENEMY);
    dismiss();  // today you learn
    waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_ALLY_CASTLE);
    dismiss();  // this is your castle
    waitFor(L::COMMAND_MSG_ENEMY);
    dismiss();  // buildings inside the castle
    waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_WAIT_CASTLE_CLICK);
  }
};

TEST_F(TutorialPlaythroughTest, FromTheFirstMessageToTheCampaignMap) {
  PlayState& b = startBattle<LevelDataTutorial>();
  toTheCastleLesson();
  clickAt(80, 250);  // the castle
  ASSERT_TRUE(runUntil([&] { return blue().buildingMode; }, 1));
  run(0.1);
  screenshot("tutorial-build-menu");

  waitFor(L::COMMAND_TUTORIAL_UPGRADE, L::TUTORIAL_UPGRADE_FARM);
  MenuOption& farmPanel = *blue().menu.menuButtonsMini[1];
  clickCentre(*farmPanel.upgradeButton);
  ASSERT_TRUE(runUntil([&] { return blue().farm->currentUpgrade() == 1; }, 1));
  waitFor(L::COMMAND_TUTORIAL_UPGRADE, L::TUTORIAL_UPGRADE_QUIT);
  clickCentre(blue().closeUpgradeMenu());
  ASSERT_TRUE(runUntil([&] { return !blue().buildingMode; }, 1));

  waitFor(L::COMMAND_MSG_ENEMY);
  dismiss();  // a farm grows food
  waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_BUILD_VILLAGER);
  ASSERT_EQ(blue().unitBar.unitButtons.size(), 1u);
  UnitCooldownButton& villager = *blue().unitBar.unitButtons[0];
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(runUntil([&] { return villager.enabled() && !villager.onCooldown(); }, 5));
    clickCentre(villager);
  }
  ASSERT_TRUE(runUntil([&] { return red().started(); }, 5));
  EXPECT_EQ(blue().population, 3);
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Running; }, 1));

  waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_PRESS_ATTACK);
  clickCentre(blue().attackButton());
  waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_PRESS_DEFENSE);
  clickCentre(blue().defendButton());
  waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_PRESS_ATTACK);
  clickCentre(blue().attackButton());
  waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_PRESS_SPELL_1);
  ASSERT_TRUE(runUntil([&] { return blue().spell1Button->enabled(); }, 5));
  clickCentre(*blue().spell1Button);
  waitFor(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_PRESS_SPELL_2);
  ASSERT_TRUE(runUntil([&] { return blue().spell2Button->enabled(); }, 10));
  // A player holds the button down for a moment: the spell is cast at the release.
  stage.pointerMoved({235, 36});
  press();
  run(0.2);
  release();
  ASSERT_TRUE(runUntil([&] { return !atCommand(L::COMMAND_MSG_TUTORIAL, L::TUTORIAL_PRESS_SPELL_2); }, 1))
      << "the click that casts the power spell ends its lesson";
  EXPECT_TRUE(blue().spell2->spellFirstTimeCasted);

  ASSERT_TRUE(runUntil([&] { return !red().hpLocked && red().runner.state == ScriptRunner::State::Idle; }, 30));
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::ClosingWin; }, 300)) << "the drill master falls";
  waitFor(L::COMMAND_MSG_ENEMY);
  dismiss();
  waitFor(L::COMMAND_MSG_ENEMY);
  dismiss();
  ASSERT_TRUE(runUntil([&] { return b.state == MatchState::Popup; }, 5));
  ASSERT_TRUE(runUntil([&] { return b.winPopup->okButton->enabled(); }, 30));
  clickCentre(*b.winPopup->okButton);
  ASSERT_TRUE(runUntil([&] { return currentAs<MenuSelectStage>() != nullptr; }, 2));
  EXPECT_TRUE(PersistentData::tutorialFinished);
}

TEST_F(TutorialPlaythroughTest, TheBuildMenuCannotBeClosedBeforeTheFarmIsBuilt) {
  startBattle<LevelDataTutorial>();
  toTheCastleLesson();
  clickAt(80, 250);
  ASSERT_TRUE(runUntil([&] { return blue().buildingMode; }, 1));
  // At once, before the farm lesson has begun: a closed menu could not be
  // opened again while the battle is held.
  clickCentre(blue().closeUpgradeMenu());
  EXPECT_TRUE(blue().buildingMode);
  waitFor(L::COMMAND_TUTORIAL_UPGRADE, L::TUTORIAL_UPGRADE_FARM);
  clickCentre(blue().closeUpgradeMenu());
  EXPECT_TRUE(blue().buildingMode);
  clickCentre(*blue().menu.menuButtonsMini[1]->upgradeButton);
  waitFor(L::COMMAND_TUTORIAL_UPGRADE, L::TUTORIAL_UPGRADE_QUIT);
  clickCentre(blue().closeUpgradeMenu());
  EXPECT_FALSE(blue().buildingMode);
  waitFor(L::COMMAND_MSG_ENEMY);
}

}  // namespace
