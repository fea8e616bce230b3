// The battle screen on the real levels, played through the mouse.
#include "GameStates/PlayState.h"

#include <gtest/gtest.h>

#include "GameStates/PlayFixture.h"

namespace {

using PlayStateTest = PlayFixture;

TEST_F(PlayStateTest, TheTutorialOpensFrozenAndSpeaks) {
  PlayState& b = startBattle<LevelDataTutorial>();
  EXPECT_EQ(b.state, MatchState::Opening);
  run(1);
  EXPECT_EQ(b.state, MatchState::WaitingForScript);
  EXPECT_TRUE(red().dialogue.textBallon.visible());
  EXPECT_TRUE(log.contains("IA: 8 curr: 1018"));
  screenshot("tutorial-opening");
}

}  // namespace
