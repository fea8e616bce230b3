// The plan runner's pace and its branches, with a player that records what it is
// asked and ends each command when told.
#include "Castles/ScriptRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "LevelDatas/Script.h"
#include "Platform/Headless.h"
#include "Platform/Services.h"

namespace {

using namespace script;
using State = ScriptRunner::State;

// A random source that gives the numbers it is handed, then 0.99.
class ListedRandom final : public platform::Random {
 public:
  double next() override {
    ++draws;
    if (values.empty()) return 0.99;
    const double v = values.front();
    values.erase(values.begin());
    return v;
  }
  std::vector<double> values;
  int draws = 0;
};

class RecordingPlayer final : public ScriptPlayer {
 public:
  void beginCommand(const ScriptCommand& command) override { begun.push_back(command.code()); }
  bool runCommand(const ScriptCommand&) override {
    return framesPerCommand-- <= 1 ? (framesPerCommand = 1, true) : false;
  }
  double healthFraction() const override { return health; }
  std::vector<std::uint32_t> begun;
  int framesPerCommand = 1;
  double health = 1;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = platform::services();
    platform::services().random = &random;
    platform::services().log = &log;
  }
  void TearDown() override { platform::services() = saved; }
  void steps(ScriptRunner& runner, int n) {
    for (int i = 0; i < n; ++i) runner.step();
  }

  platform::Services saved;
  ListedRandom random;
  platform::CapturingLog log;
  RecordingPlayer player;
  LevelData level;
};

TEST_F(ScriptRunnerTest, EmptyListsPassAtOneStepEach) {
  level.iaNormal = {wait(1)};
  ScriptRunner runner(player, level);
  steps(runner, 2);
  EXPECT_FALSE(runner.started);
  runner.step();
  EXPECT_TRUE(runner.started) << "started at the third step";
  steps(runner, 3);
  EXPECT_TRUE(player.begun.empty());
  runner.step();
  EXPECT_EQ(player.begun.size(), 1u) << "the main list's first command begins at the seventh step";
  EXPECT_EQ(runner.currentIA, IA_NORMAL);
  EXPECT_TRUE(log.contains("IA: 1 curr: 1004,1"));
  steps(runner, 5);  // run, next, exit, enter the loop, find it empty
  EXPECT_EQ(runner.state, State::Idle);
}

TEST_F(ScriptRunnerTest, TheLoopDetoursByHealthBandAndResumesAfterTheCommandThatSentIt) {
  level.iaLoop = {attack(), defend()};
  level.iaWarning = {wait(1)};
  level.iaWarningHPPercent = 0.5;
  level.iaDangerHPPercent = 0.25;
  struct Case {
    double health;
    std::vector<double> draws;
    State after;
    int drawn;
  };
  const Case cases[] = {
      {0.5, {}, State::SelectLoop, 0},                                            // on the threshold: no draw
      {0.25, {}, State::SelectLoop, 0},                                           // on the other one either
      {1.0, {}, State::SelectLoop, 0},                                            // unhurt
      {0.4, {0.39}, State::EnterWarning, 1}, {0.4, {0.4}, State::SelectLoop, 1},  // the draw fails at the chance itself
      {0.1, {0.19}, State::EnterDanger, 1},
  };
  for (const Case& c : cases) {
    ScriptRunner runner(player, level);
    player.health = c.health;
    random.values = c.draws;
    random.draws = 0;
    while (runner.currentIA != IA_LOOP) runner.step();
    steps(runner, 4);  // select, begin, run, next
    EXPECT_EQ(runner.state, c.after) << c.health;
    EXPECT_EQ(random.draws, c.drawn) << c.health;
  }

  // Warning, its one command, then back to the loop's second command.
  ScriptRunner runner(player, level);
  player.health = 0.4;
  random.values = {0.0};
  while (runner.currentIA != IA_LOOP) runner.step();
  player.begun.clear();
  steps(runner, 4);
  ASSERT_EQ(runner.state, State::EnterWarning);
  steps(runner, 5);  // enter, select, begin, run, next
  EXPECT_EQ(runner.currentIA, IA_WARNING);
  steps(runner, 2);  // the list's end, then the way back
  EXPECT_EQ(runner.currentIA, IA_LOOP);
  steps(runner, 2);
  EXPECT_EQ(player.begun.back(), LevelData::COMMAND_DEFEND);
}

TEST_F(ScriptRunnerTest, AnEndJumpAbandonsTheCommandAndFinishesAfterTheWinnersList) {
  level.iaNormal = {wait(100)};
  level.playerWin = {defend()};
  ScriptRunner runner(player, level);
  player.framesPerCommand = 1000;
  while (runner.state != State::RunCommand) runner.step();
  runner.setPlayerWin();
  player.framesPerCommand = 1;
  steps(runner, 2);
  EXPECT_EQ(runner.currentIA, IA_WIN);
  runner.step();
  EXPECT_EQ(player.begun.back(), LevelData::COMMAND_DEFEND) << "the end list's command begins at the third step";
  steps(runner, 3);  // run, next, the list's end
  EXPECT_FALSE(runner.finished);
  runner.step();
  EXPECT_TRUE(runner.finished);

  ScriptRunner lost(player, level);
  lost.setIAWin();  // no level has lines for its own win
  steps(lost, 2);
  EXPECT_EQ(lost.currentIA, IA_LOST);
  EXPECT_FALSE(lost.finished);
  lost.step();
  EXPECT_TRUE(lost.finished) << "an empty end list finishes at the third step";
}

}  // namespace
