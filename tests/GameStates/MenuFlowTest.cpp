// The main menu, the play menu and the credits, driven with the mouse in each
// distribution mode.
#include <string>

#include "Engine/ESound.h"
#include "Engine/Settings.h"
#include "GameStates/CreditsState.h"
#include "GameStates/IntroState.h"
#include "GameStates/MenuPlayState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "LevelDatas/Levels.h"
#include "ScreenFixture.h"

namespace {

// Walks through the menus by clicking their buttons and checking which screen is installed
// afterwards. A screen slides its buttons in, a choice slides them out, and the next screen is
// installed once that has ended, so the tests let kSlide or kLeave pass in between. Screens are
// replaced on the way, so the current one is fetched again after a switch. MenuFlowTest runs once
// per distribution mode, MenuSlideTest in the web mode alone.
constexpr double kSlide = 0.3;         // a slide of 0.25 s and the frame after it
constexpr double kLeave = 2 * kSlide;  // the slide-out, then the switch

class MenuFlowTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  void choose(const SpriteBitmap& button) {
    clickOn(button);
    run(kLeave);
  }
};

TEST_P(MenuFlowTest, MainMenuLeadsToThePlayMenuAndToTheCreditsAndBack) {
  auto& menu = startOn<MenuState>(GetParam(), MenuState::TYPE_BACK);
  step();
  clickAt(310, 310);  // PLAY is still sliding in, and disabled
  EXPECT_EQ(currentAs<MenuState>(), &menu);
  run(kSlide);
  EXPECT_DOUBLE_EQ(menu.playButton->x(), 300);
  choose(*menu.playButton);
  auto* play = currentAs<MenuPlayState>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->type, MenuPlayState::TYPE_NEXT);
  run(kSlide);
  choose(*play->backButton);
  auto* back = currentAs<MenuState>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->type, MenuState::TYPE_BACK);
  run(kSlide);
  choose(*back->creditButton);
  auto* credits = currentAs<CreditsState>();
  ASSERT_NE(credits, nullptr);
  run(kSlide);
  choose(*credits->backButton);
  ASSERT_NE(currentAs<MenuState>(), nullptr);
  EXPECT_EQ(currentAs<MenuState>()->type, MenuState::TYPE_BACK);
}

TEST_P(MenuFlowTest, MoreGamesOpensTheBuildsPageAndTheMenuStays) {
  auto& menu = startOn<MenuState>(GetParam(), MenuState::TYPE_BACK);
  run(kSlide);
  clickOn(*menu.moreGamesButton);
  // Long enough for a slide-out and a switch, so finding the same menu afterwards shows that no
  // switch was started.
  run(kLeave);
  const std::string_view expected = GetParam() == Defines::OSTRAVELLE_DISTRIBUTION_MODE ? settings::kOstravelleUrl
                                    : GetParam() == Defines::ANDROID_DISTRIBUTION_MODE  ? settings::kMarketUrl
                                                                                        : settings::kMardovenUrl;
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0], expected);
  EXPECT_EQ(currentAs<MenuState>(), &menu);
  EXPECT_TRUE(menu.playButton->enabled());
}

// Each screen shows exactly its build's link buttons; they work during the slide.
TEST_P(MenuFlowTest, EveryMenuShowsExactlyTheBuildsLinkButtons) {
  const int mode = GetParam();
  start(mode);
  PersistentData::tutorialFinished = true;
  for (int which = 0; which < 3; ++which) {
    MenuScreen& menu = which == 0   ? static_cast<MenuScreen&>(show<MenuState>(MenuState::TYPE_BACK))
                       : which == 1 ? static_cast<MenuScreen&>(show<MenuPlayState>(MenuPlayState::TYPE_NEXT))
                                    : static_cast<MenuScreen&>(show<CreditsState>());
    step();
    links.opened.clear();
    EXPECT_EQ(menu.ostravelleButton != nullptr, mode == Defines::OSTRAVELLE_DISTRIBUTION_MODE);
    EXPECT_EQ(menu.androidButton != nullptr, mode != Defines::ANDROID_DISTRIBUTION_MODE);
    ASSERT_NE(menu.mardovenButton, nullptr);
    EXPECT_EQ(menu.mardovenButton->enabled(), mode != Defines::ANDROID_DISTRIBUTION_MODE);
    // The order of this list is the order of the clicks, and so of the links expected below. A
    // button the build lacks is null and skipped. On Android mardovenButton exists but is
    // disabled, so clicking it must open nothing and the expected list stays empty.
    for (SpriteHighlightButton* b :
         {menu.ostravelleButton.get(), menu.mardovenButton.get(), menu.androidButton.get()}) {
      if (b) clickOn(*b);
    }
    std::vector<std::string> expected;
    if (mode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) expected.emplace_back(settings::kOstravelleUrl);
    if (mode != Defines::ANDROID_DISTRIBUTION_MODE) {
      expected.emplace_back(settings::kMardovenUrl);
      expected.emplace_back(settings::kVornAndroidUrl);
    }
    EXPECT_EQ(links.opened, expected) << "screen " << which;
    EXPECT_EQ(screen(), &menu);
  }
}

TEST_P(MenuFlowTest, FirstStartOffersOnlyANewGameWhichWipesTheProgressAtOnce) {
  auto& menu = startOn<MenuPlayState>(GetParam(), MenuPlayState::TYPE_NEXT);
  run(kSlide);
  EXPECT_FALSE(menu.loadGameButton->enabled());
  EXPECT_FALSE(menu.tutorialButton->visible());
  EXPECT_DOUBLE_EQ(menu.backButton->y(), 388);
  clickOn(*menu.loadGameButton);
  run(kLeave);
  EXPECT_EQ(currentAs<MenuPlayState>(), &menu);

  // A stored level of 5 gives the wipe something to remove; with 0 stored beforehand the search
  // below would prove nothing.
  PersistentData::currentLevel = 5;
  PersistentData::saveData();
  clickOn(*menu.newGameButton);
  // Wiped and stored at the click, before the buttons slide out.
  EXPECT_NE(storage.records.at(PersistentData::cookieName).find("\"currentLevel\":0"), std::string::npos);
  run(kLeave);
  EXPECT_NE(currentAs<IntroState>(), nullptr);
}

TEST_P(MenuFlowTest, WithTheTutorialWonThePlayMenuLoadsTheMapOrReplaysTheTutorial) {
  start(GetParam());
  // Set before the menu is shown, because the flag decides what it offers: the tutorial button
  // takes y 388 and BACK moves down to 432, where without it BACK stands at 388.
  PersistentData::tutorialFinished = true;
  auto& menu = show<MenuPlayState>(MenuPlayState::TYPE_NEXT);
  for (int i = 0; i < 6; ++i) step();
  // These buttons work while they still slide in.
  EXPECT_TRUE(menu.tutorialButton->visible());
  EXPECT_DOUBLE_EQ(menu.tutorialButton->y(), 388);
  EXPECT_DOUBLE_EQ(menu.backButton->y(), 432);
  // Half of the button's 182 pixels is 91, so the click lands on its middle wherever the slide has
  // brought it.
  clickAt(menu.loadGameButton->x() + 91, 316);
  run(kLeave);
  EXPECT_NE(currentAs<MenuSelectStage>(), nullptr);

  auto& again = show<MenuPlayState>(MenuPlayState::TYPE_BACK);
  run(kSlide);
  choose(*again.tutorialButton);
  BattleScreen* battle = screen()->battleScreen();
  ASSERT_NE(battle, nullptr);
  EXPECT_NE(dynamic_cast<const LevelDataTutorial*>(&battle->level()), nullptr);
}

TEST_P(MenuFlowTest, PressesDuringTheSlideOutInstallTheNextScreenOnce) {
  auto& menu = startOn<MenuPlayState>(GetParam(), MenuPlayState::TYPE_NEXT);
  GameHost* realHost = Defines::host;
  CountingHost counting(*realHost);
  Defines::host = &counting;
  clickOn(*menu.backButton);
  // The click above has already started the slide-out. These clicks also carry the time past the
  // switch, since no run() comes before the new menu is checked.
  for (int i = 0; i < 20; ++i) clickAt(390, 400);
  // The counting host is a local of this test, so the real one goes back before the local ends and
  // leaves the pointer dangling.
  Defines::host = realHost;
  EXPECT_EQ(counting.installs, 1);
  EXPECT_NE(currentAs<MenuState>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuFlowTest, ::testing::ValuesIn(kModes), ModeName());

class MenuSlideTest : public ScreenFixture {};

// Coming back the buttons slide leftward and the music goes on; after a
// replayed tutorial they come from the left and the menu music starts again.
TEST_F(MenuSlideTest, TheDirectionAndTheMusicFollowWhereThePlayerComesFrom) {
  struct Case {
    unsigned type;
    double startX, endX;
    bool musicRestarts;
  };
  // At 800 a button stands just past the right edge and at -182 its own width past the left, out
  // of sight either way. TYPE_BACK enters from the right and leaves to the left; TYPE_NEXT does
  // the reverse.
  const Case cases[] = {{MenuState::TYPE_BACK, 800, -182, false}, {MenuState::TYPE_NEXT, -182, 800, true}};
  start(Defines::WEB_DISTRIBUTION_MODE);
  for (const Case& c : cases) {
    // Another track is set for each case, so finding the menu music after show() must mean that
    // the menu started it.
    Defines::setTrack(ResourcePool::SndMusicInGame, true, 0.3);
    auto& menu = show<MenuState>(c.type);
    EXPECT_DOUBLE_EQ(menu.creditButton->x(), c.startX);
    EXPECT_EQ(&Defines::getTrack()->asset() == &ResourcePool::SndMusicMenu, c.musicRestarts);
    run(kSlide);
    menu.playHandler();
    while (menu.state != MenuScreen::MenuStep::SwitchNow) step();
    // The loop stops at SwitchNow, with the slide-out done and this menu still there to be read; a
    // further step could replace it and leave the reference dangling.
    EXPECT_DOUBLE_EQ(menu.creditButton->x(), c.endX);
  }
}

}  // namespace
