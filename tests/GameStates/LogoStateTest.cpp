#include "GameStates/LogoState.h"

#include "GameStates/MenuState.h"
#include "ScreenFixture.h"

namespace {

class LogoStateTest : public ScreenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LogoStateTest, OpensTheMainMenuOnceThePanHasEndedAndEveryBirdIsGone) {
  start(GetParam());
  auto* logo = currentAs<LogoState>();
  ASSERT_NE(logo, nullptr);
  run(13.9);
  EXPECT_EQ(currentAs<LogoState>(), logo);
  run(2);
  auto* menu = currentAs<MenuState>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->type, MenuState::TYPE_BACK);
  EXPECT_TRUE(log.contains("finished"));
  EXPECT_EQ(Defines::backgroundMC, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, LogoStateTest,
                         ::testing::Values(Defines::WEB_DISTRIBUTION_MODE, Defines::ANDROID_DISTRIBUTION_MODE),
                         ModeName());

}  // namespace
