// The loss popup: where its buttons stand in each build, and that they work
// only once the lettering, its shadow and their fade-in have played.
#include "GameStates/LossPopup.h"

#include "ScreenFixture.h"

namespace {

class LossPopupTest : public ScreenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LossPopupTest, ExitAndRetryWorkAfterFiveSecondsAndEveryTimeAfter) {
  start(GetParam());
  auto& battle = show<BattleStandIn>(std::make_shared<LevelData>());
  int exits = 0, retries = 0;
  LossPopup popup(
      layer(), &battle.popupLayer, [&] { ++exits; }, [&] { ++retries; });
  popup.init();
  auto runPopup = [&](double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      step();
      popup.update();
    }
  };
  const bool portal = GetParam() == Defines::OSTRAVELLE_DISTRIBUTION_MODE;
  ASSERT_EQ(popup.ostravelleButton != nullptr, portal);
  // EXIT and RETRY 10 pixels from the centre, or from MORE GAMES between them.
  EXPECT_DOUBLE_EQ(popup.cancelButton->x(), portal ? 117 : 208);
  EXPECT_DOUBLE_EQ(popup.retryButton->x(), portal ? 501 : 410);
  if (portal) {
    EXPECT_DOUBLE_EQ(popup.ostravelleButton->x(), 309);
  }

  runPopup(4.8);
  EXPECT_TRUE(popup.cancelButton->visible());
  clickOn(*popup.cancelButton);
  EXPECT_EQ(exits, 0);
  runPopup(0.3);
  EXPECT_DOUBLE_EQ(popup.textSprite->y(), 172);
  EXPECT_DOUBLE_EQ(popup.shadowSprite->scaleY(), 1);
  clickOn(*popup.cancelButton);
  clickOn(*popup.retryButton);
  clickOn(*popup.retryButton);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(retries, 2);
  if (portal) {
    clickOn(*popup.ostravelleButton);
    EXPECT_EQ(links.opened.size(), 1u);
  }
  popup.destroy();
}

INSTANTIATE_TEST_SUITE_P(Modes, LossPopupTest, ::testing::ValuesIn(kModes), ModeName());

}  // namespace
