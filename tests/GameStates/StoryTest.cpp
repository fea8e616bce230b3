// The story intro and the ending, at their own pace and with the button held.
#include "GameStates/EndState.h"
#include "GameStates/IntroState.h"
#include "GameStates/MenuSelectStage.h"
#include "LevelDatas/Levels.h"
#include "Platform/Tween.h"
#include "ScreenFixture.h"

namespace {

class StoryTest : public ScreenFixture {
 protected:
  bool inBattle() {
    BattleScreen* battle = screen() ? screen()->battleScreen() : nullptr;
    return battle && dynamic_cast<const LevelDataTutorial*>(&battle->level());
  }
};

// The crawl takes 50 s and the fade 3 s; holding the button runs both 16 times
// faster, and the battle starts at normal speed.
TEST_F(StoryTest, TheIntroTellsTheStoryThenStartsTheTutorial) {
  struct Case {
    bool held;
    double stillTelling, started;
  };
  for (const Case& c : {Case{false, 52.8, 53.3}, Case{true, 3.2, 3.5}}) {
    if (!game()) start(Defines::WEB_DISTRIBUTION_MODE);
    auto& intro = show<IntroState>();
    if (c.held) pressAt(600, 100);
    run(c.stillTelling);
    EXPECT_EQ(currentAs<IntroState>(), &intro) << c.held;
    EXPECT_EQ(intro.skipText->currentText, "hold click to speed up");
    run(c.started - c.stillTelling);
    EXPECT_TRUE(inBattle()) << c.held;
    EXPECT_EQ(platform::Tweens::global().timeScale(), 1);
    if (c.held) release();
  }
}

TEST_F(StoryTest, ReleasingTheButtonReturnsToNormalSpeed) {
  start(Defines::WEB_DISTRIBUTION_MODE);
  auto& intro = show<IntroState>();
  pressAt(600, 100);
  run(1);
  EXPECT_EQ(platform::Tweens::global().timeScale(), SpeedUpHint::FAST_TIME_SCALE);
  const double fast = intro.introText->y();
  release();
  EXPECT_EQ(platform::Tweens::global().timeScale(), 1);
  run(1);
  // A second of crawl moves about 35 pixels; a fast one sixteen times that.
  EXPECT_NEAR(intro.introText->y(), fast - 35.5, 2);
  EXPECT_LT(fast, 480 - 15 * 35.5);
}

// The speech is typed at its own pace however long the button is held, and
// only a new press after it ends the scene.
TEST_F(StoryTest, TheEndingClosesOnANewClickOnceTheSpeechIsDone) {
  start(Defines::WEB_DISTRIBUTION_MODE);
  auto& end = show<EndState>();
  EXPECT_EQ(end.skipText->currentText, "Hold click to speed up");
  pressAt(400, 100);
  ASSERT_TRUE(stepUntil([&] { return end.state == EndState::EndStep::Speaking; }, 6 * 60));
  EXPECT_FALSE(end.skipText->visible());
  run(5);
  EXPECT_EQ(end.state, EndState::EndStep::Speaking);  // typing is not sped up
  ASSERT_TRUE(stepUntil([&] { return end.state == EndState::EndStep::ClickToFinish; }, 4 * 60));
  EXPECT_TRUE(end.skipText->visible());
  EXPECT_EQ(end.skipText->currentText, "Click to finish");
  EXPECT_EQ(end.text->currentText, EndState::SPEECH);
  run(1);
  EXPECT_EQ(currentAs<EndState>(), &end);  // the press held since the typing
  release();
  clickAt(400, 100);
  EXPECT_NE(currentAs<MenuSelectStage>(), nullptr);
  EXPECT_EQ(platform::Tweens::global().timeScale(), 1);
}

}  // namespace
