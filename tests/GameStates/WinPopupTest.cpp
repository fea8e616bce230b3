// The win popup over a battle of a chosen level: its score, what it records,
// saves and sends, and when its buttons work.
#include "GameStates/WinPopup.h"

#include <nlohmann/json.hpp>

#include "LevelDatas/Levels.h"
#include "Platform/Tween.h"
#include "ScreenFixture.h"

namespace {

using L = LevelIdentifiers;

class WinPopupTest : public ScreenFixture {
 protected:
  // The portal's client is connected; each case then plays in its own build.
  void SetUp() override {
    ScreenFixture::SetUp();
    start(Defines::OSTRAVELLE_DISTRIBUTION_MODE);
  }

  // A won battle of `fought` after `seconds`, in `mode`, against a stored best.
  WinPopup& win(std::shared_ptr<LevelData> fought, double seconds, int mode = Defines::WEB_DISTRIBUTION_MODE,
                double best = 0) {
    PersistentData::resetData();
    if (best > 0) PersistentData::setBest(fought->enemyCharacter, L::CHARACTER_PETER_ELF_GREEN, best);
    PersistentData::saveData();
    return popupAfter(std::move(fought), seconds, mode);
  }
  // The same over the progress that is in memory.
  WinPopup& popupAfter(std::shared_ptr<LevelData> fought, double seconds, int mode) {
    if (popup) popup->destroy();
    popup.reset();
    Defines::distributionMode = mode;
    loader.client->submitted.clear();
    fought->allyCharacter = L::CHARACTER_MAGNUS_STEELBLADE;
    battle = &show<BattleStandIn>(fought);
    clock = seconds;
    popup = std::make_unique<WinPopup>(
        layer(), &battle->popupLayer, [this] { ++continued; }, clock);
    popup->init();
    return *popup;
  }
  void runPopup(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      step();
      popup->update();
    }
  }
  double storedBest(unsigned enemy) {
    const auto record = nlohmann::json::parse(storage.records.at(PersistentData::cookieName));
    return record["scores"][enemy].get<double>();
  }
  void TearDown() override {
    if (popup) popup->destroy();
    ScreenFixture::TearDown();
  }

  BattleStandIn* battle = nullptr;
  double clock = 0;
  std::unique_ptr<WinPopup> popup;
  int continued = 0;
};

TEST_F(WinPopupTest, TheScoreFallsLinearlyWithTheBattleTime) {
  struct Case {
    double seconds;
    double score;
    const char* clock;
  };
  const Case cases[] = {{0, 10'000'000, "00:00:00"},
                        {123.456, 9'314'133, "02:03:45"},
                        {1799.99, 56, "29:59:99"},
                        {-3, 10'000'000, "00:00:00"}};
  for (const Case& c : cases) {
    WinPopup& p = win(std::make_shared<LevelDataMagnus>(), c.seconds);
    EXPECT_EQ(p.finalScore, c.score) << c.seconds;
    EXPECT_EQ(*p.timeText->currentText, c.clock) << c.seconds;
    EXPECT_EQ(*p.pointText->currentText, "0");
  }
}

// A score that equals or beats the best is recorded with the hero who made it,
// and saved at once: quitting on the popup or the map keeps it. Only a battle of
// at least 10 s sends it to the portal.
TEST_F(WinPopupTest, ABestIsRecordedSavedAtOnceAndSentFromThePortalBuild) {
  struct Case {
    const char* what;
    int mode;
    double seconds;
    double best;
    bool recorded;
    bool sent;
  };
  const double at10 = WinPopup::scoreFor(10);
  const Case cases[] = {
      {"a quick win in the portal", Defines::OSTRAVELLE_DISTRIBUTION_MODE, 9.99, 0, true, false},
      {"ten seconds in the portal", Defines::OSTRAVELLE_DISTRIBUTION_MODE, 10, 0, true, true},
      {"a tie replaces the hero", Defines::OSTRAVELLE_DISTRIBUTION_MODE, 10, at10, true, true},
      {"below the best", Defines::OSTRAVELLE_DISTRIBUTION_MODE, 11, at10, false, false},
      {"the web build sends nothing", Defines::WEB_DISTRIBUTION_MODE, 60, 0, true, false},
      {"the phone build sends nothing", Defines::ANDROID_DISTRIBUTION_MODE, 60, 0, true, false},
  };
  for (const Case& c : cases) {
    auto level = std::make_shared<LevelDataPeterElf>();
    WinPopup& p = win(level, c.seconds, c.mode, c.best);
    const double expected = c.recorded ? p.finalScore : c.best;
    EXPECT_EQ(PersistentData::scoreOf(L::CHARACTER_PETER_ELF_GREEN), expected) << c.what;
    EXPECT_EQ(storedBest(L::CHARACTER_PETER_ELF_GREEN), expected) << c.what;
    EXPECT_EQ(PersistentData::charOf(L::CHARACTER_PETER_ELF_GREEN),
              c.recorded ? L::CHARACTER_MAGNUS_STEELBLADE : L::CHARACTER_PETER_ELF_GREEN)
        << c.what;
    const auto& sent = loader.client->submitted;
    EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << c.what;
    if (c.sent && !sent.empty()) {
      EXPECT_EQ(sent[0].first, "2peter");
      EXPECT_EQ(sent[0].second, static_cast<std::int64_t>(p.finalScore));
    }
  }
}

// A best that the stored record has lost counts as none yet: the next win
// against that enemy is recorded, saved and sent.
TEST_F(WinPopupTest, AWinOverADamagedStoredBestIsRecorded) {
  for (const char* scores : {R"([null,null,"1,000"])", R"([0,0,-5])", R"([])", R"("x")"}) {
    storage.records[PersistentData::cookieName] =
        std::string(R"({"created":true,"tutorialFinished":true,"currentLevel":1,"currentCharacter":1,"scores":)") +
        scores + "}";
    PersistentData::loadData();
    WinPopup& p = popupAfter(std::make_shared<LevelDataMagnus>(), 20, Defines::OSTRAVELLE_DISTRIBUTION_MODE);
    EXPECT_EQ(PersistentData::scoreOf(L::CHARACTER_MAGNUS_STEELBLADE), p.finalScore) << scores;
    EXPECT_EQ(storedBest(L::CHARACTER_MAGNUS_STEELBLADE), p.finalScore) << scores;
    EXPECT_EQ(loader.client->submitted.size(), 1u) << scores;
  }
}

TEST_F(WinPopupTest, TheTutorialAndSlowWinsRecordNothing) {
  win(std::make_shared<LevelDataTutorial>(), 30, Defines::OSTRAVELLE_DISTRIBUTION_MODE);
  EXPECT_NE(popup->timeText, nullptr);
  EXPECT_EQ(loader.client->submitted.size(), 0u);

  WinPopup& slow = win(std::make_shared<LevelDataMagnus>(), 1800, Defines::OSTRAVELLE_DISTRIBUTION_MODE);
  EXPECT_EQ(slow.timeText, nullptr);
  EXPECT_EQ(slow.pointText, nullptr);
  EXPECT_EQ(PersistentData::scoreOf(L::CHARACTER_MAGNUS_STEELBLADE), 0);
  runPopup(7);
  EXPECT_TRUE(slow.okButton->enabled());
}

TEST_F(WinPopupTest, ContinueWorksOnlyOnceTheTimeHasRunDownAndThenEveryTime) {
  WinPopup& p = win(std::make_shared<LevelDataMagnus>(), 95.5, Defines::OSTRAVELLE_DISTRIBUTION_MODE);
  runPopup(4.5);
  EXPECT_TRUE(p.okButton->visible());
  clickOn(*p.okButton);  // still fading in
  EXPECT_EQ(continued, 0);
  runPopup(1.5);
  ASSERT_TRUE(p.okButton->enabled());
  EXPECT_TRUE(p.ostravelleButton->enabled());
  EXPECT_EQ(clock, 0);
  EXPECT_EQ(*p.timeText->currentText, "00:00:00");
  EXPECT_EQ(*p.pointText->currentText, "9,469,444");
  clickOn(*p.okButton);
  clickOn(*p.okButton);
  EXPECT_EQ(continued, 2);
  clickOn(*p.ostravelleButton);
  EXPECT_EQ(links.opened.size(), 1u);
  // The buttons sit side by side, MORE GAMES on the left.
  EXPECT_DOUBLE_EQ(p.okButton->x(), 410);
  EXPECT_DOUBLE_EQ(p.ostravelleButton->x(), 218);
}

TEST_F(WinPopupTest, LeavesNoTweenOrDelayedCallBehind) {
  WinPopup& p = win(std::make_shared<LevelDataMagnus>(), 20);
  runPopup(4);
  EXPECT_GT(platform::Tweens::global().count(), 0);
  p.destroy();
  popup.reset();
  EXPECT_EQ(platform::Tweens::global().count(), 0);
}

}  // namespace
