// The game's frame as a player meets it: loading, PLAY, the first screen, the
// sound toggle, the mouse flags that screens read, pausing and the pause menu,
// and the portal build's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Defines.h"
#include "Engine/ESound.h"
#include "Engine/GameState.h"
#include "Engine/Settings.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "Game.h"
#include "GameStates/LogoState.h"
#include "LevelDatas/LevelData.h"
#include "Platform/Tween.h"
#include "Support/GameHarness.h"
#include "Vornholm.h"

namespace {

// A screen that records what the mouse flags were at each of its updates, and
// can stand in for a battle.
class Probe : public GameState, public BattleScreen {
 public:
  explicit Probe(platform::Container* layer, bool battle = false) : GameState(layer), battle_(battle) {}
  void init() override {
    // Presses count only over the game layer's pictures, as over any real screen.
    ground_ = std::make_unique<platform::Image>(std::make_shared<const platform::PixelBuffer>(800, 480, 0xFF204020));
    mainMC->addChild(*ground_);
  }
  void update() override { seen.emplace_back(Defines::mouseClicked, Defines::mouseJustClicked); }
  // A null answer marks an ordinary screen, which losing focus does not pause.
  BattleScreen* battleScreen() override { return battle_ ? this : nullptr; }
  const LevelData& level() const override { return level_; }
  bool surrenderAllowed() const override { return allowed; }
  void surrender() override { ++surrendered; }

  int clicks() const {
    int n = 0;
    for (const auto& s : seen) n += s.second;
    return n;
  }
  std::vector<std::pair<bool, bool>> seen;  // (mouseClicked, mouseJustClicked) per update
  bool allowed = true;
  int surrendered = 0;

 private:
  bool battle_;
  LevelData level_;
  std::unique_ptr<platform::Image> ground_;
};

// setState() takes the screen over, so the returned pointer only observes it and must not be used
// once another screen is installed.
Probe* install(GameHarness& h, bool battle = false) {
  auto probe = std::make_unique<Probe>(h.game()->mainMC, battle);
  Probe* raw = probe.get();
  Defines::setState(std::move(probe));
  return raw;
}

TEST(GameFrame, LoadsThenPlayOpensTheLogoSceneWithAWorkingSoundToggle) {
  GameHarness h;
  // One step brings up the loading screen with PLAY still hidden; startGame() goes on from there
  // to the first screen.
  h.step();
  ASSERT_NE(h.launcher().preloader(), nullptr);
  EXPECT_FALSE(h.launcher().preloader()->playButton()->visible());
  h.saveScreenshot("loading");
  h.startGame();
  EXPECT_TRUE(h.log.contains("GAME STARTED"));
  EXPECT_NE(dynamic_cast<LogoState*>(h.screen()), nullptr);
  h.step(2);
  SpriteBitmap& toggle = *h.game()->soundButton;
  EXPECT_TRUE(toggle.visible());
  EXPECT_EQ(toggle.lastPlayedFrame, 0);
  h.click(770, 15);
  EXPECT_TRUE(ESound::mute());
  EXPECT_EQ(toggle.lastPlayedFrame, 1);
  // The mute setting is static, so the second click also leaves the sound on for whatever runs
  // next.
  h.click(770, 15);
  EXPECT_FALSE(ESound::mute());
  h.saveScreenshot("logo-scene");
}

TEST(GameFrame, AClickIsSeenForExactlyOneUpdateHoweverShort) {
  GameHarness h;
  h.startGame();
  Probe* probe = install(h);
  h.step();

  // A tap: press and release between the same two frames.
  h.press(400, 240);
  // No frame runs between press and release, so the press has to be kept until an update has seen
  // it; reading only the button's current state would miss it. The four steps after it would
  // reveal a click that is counted twice.
  h.release();
  h.step(4);
  EXPECT_EQ(probe->clicks(), 1);

  // Released right after the first frame step.
  probe->seen.clear();
  h.press(400, 240);
  h.step(2);
  h.release();
  h.step(3);
  EXPECT_EQ(probe->clicks(), 1);

  // Held: one click, and the button reads held until the release.
  probe->seen.clear();
  h.press(400, 240);
  h.step(5);
  EXPECT_EQ(probe->clicks(), 1);
  EXPECT_TRUE(probe->seen.back().first);
  h.release();
  h.step();
  EXPECT_FALSE(probe->seen.back().first);
}

TEST(GameFrame, APressHeldAcrossASwitchIsSwallowedButTheNextOneCounts) {
  GameHarness h;
  h.startGame();
  install(h);
  h.press(400, 240);
  h.step(3);
  Probe* next = install(h);  // switched while the button is held
  h.step(3);
  h.release();
  h.step(2);
  // The new screen must see neither the click nor the held button, or one press would act on two
  // screens. The later press shows that the swallowing ends with the release.
  EXPECT_EQ(next->clicks(), 0);
  EXPECT_TRUE(std::none_of(next->seen.begin(), next->seen.end(), [](auto s) { return s.first; }));
  h.press(400, 240);
  h.step(3);
  EXPECT_EQ(next->clicks(), 1);
}

TEST(GameFrame, ReleasesAreTakenAnywhere) {
  GameHarness h;
  h.startGame();
  Probe* probe = install(h);
  struct Case {
    const char* where;
    std::function<void()> release;
  };
  const Case cases[] = {
      {"over the sound toggle", [&] { h.moveTo(770, 15), h.release(); }},
      {"outside the window",
       [&] {
         h.launcher().stage().pointerMoved({900, 600}, false), h.release();
       }},
      {"by losing focus", [&] { h.focusLost(); }},
  };
  // Each case presses over the game layer and runs two frames first, so that the screen has seen
  // the button held. After the release both the shared flag and what the screen last recorded must
  // be clear, or the button would seem stuck.
  for (const Case& c : cases) {
    h.press(400, 240);
    h.step(2);
    c.release();
    h.step(2);
    EXPECT_FALSE(Defines::mouseClicked) << c.where;
    EXPECT_FALSE(probe->seen.back().first) << c.where;
  }
}

TEST(GameFrame, LosingFocusPausesABattleAndOnlyThePauseMenuResumesIt) {
  GameHarness h;
  h.startGame();
  Probe* battle = install(h, true);
  float moved = 0;
  // A ten-second tween serves as a clock for the game: while paused its value must stay exactly
  // the same, and after resuming it must grow.
  platform::Tweens::global().to(
      &moved, platform::kUserProperty, [&] { return moved; }, [&](float v) { moved = v; }, 1, 10,
      {.ease = platform::Ease::Linear});
  h.step();
  h.focusLost();
  h.step(3);
  const float held = moved;
  const auto updates = battle->seen.size();
  h.focusGained();
  h.step(3);
  EXPECT_TRUE(Defines::getPause());
  EXPECT_TRUE(Defines::pauseMC->visible());
  EXPECT_EQ(moved, held);
  EXPECT_EQ(battle->seen.size(), updates);

  h.saveScreenshot("pause-menu");
  battle->allowed = false;
  // The menu takes over surrenderAllowed() during a step, so one is needed before the button shows
  // the change, and this has to work while the game is paused.
  h.step();
  EXPECT_FALSE(h.game()->surrender->enabled());
  h.click(391, 368);  // SURRENDER, disabled
  EXPECT_EQ(battle->surrendered, 0);
  battle->allowed = true;
  h.step();
  h.click(391, 368);
  EXPECT_EQ(battle->surrendered, 1);
  EXPECT_FALSE(Defines::getPause());
  h.step(2);
  EXPECT_GT(moved, held);

  h.focusLost();
  h.step();
  h.click(391, 274);  // RESUME
  EXPECT_FALSE(Defines::getPause());
}

TEST(GameFrame, PauseMenuCaptionsSitCentredOnTheirButtons) {
  GameHarness h(1, Defines::WEB_DISTRIBUTION_MODE);
  h.startGame();
  // Middles are compared, and half a pixel is allowed: a caption 45 wide on a button 100 wide
  // belongs at an offset of 27.5, which a whole-pixel position misses by 0.5.
  for (auto* button :
       {h.game()->moreGames.get(), h.game()->resume.get(), h.game()->sound.get(), h.game()->surrender.get()}) {
    const auto& caption = button->textSprite;
    EXPECT_NEAR(caption.x() + caption.width() / 2, button->x() + button->width() / 2, 0.5);
    EXPECT_NEAR(caption.y() + caption.height() / 2, button->y() + button->height() / 2, 0.5);
  }
  EXPECT_NE(h.game()->androidButton, nullptr);
}

TEST(GameFrame, AndroidMutesInTheBackgroundAndKeepsThePlayersChoice) {
  GameHarness h(1, Defines::ANDROID_DISTRIBUTION_MODE);
  h.startGame();
  EXPECT_EQ(h.game()->androidButton, nullptr);
  EXPECT_FALSE(h.game()->moreGames->visible());
  // The background mute is lifted on return only if the player had the sound on before. The second
  // round, after the player's own mute, shows that coming back does not switch the sound on.
  h.focusLost();
  EXPECT_TRUE(ESound::mute());
  h.focusGained();
  EXPECT_FALSE(ESound::mute());
  Defines::muteSound();
  h.focusLost();
  h.focusGained();
  EXPECT_TRUE(ESound::mute());
  EXPECT_FALSE(Defines::getPause());  // not a battle: nothing pauses
}

TEST(GameFrame, ThePortalBuildFallsBackToTheWebBuild) {
  using Outcome = platform::ScriptedLoader::Outcome;
  struct Case {
    const char* what;
    Outcome outcome;
    const char* address;  // the page's parameter, or none
    bool failConnect;
    const char* logged;
    bool requested;
    int mode;
  };
  const Case cases[] = {
      {"no client", Outcome::IoError, nullptr, false, "ioErrorHandler loading ostravelle: ", true,
       Defines::WEB_DISTRIBUTION_MODE},
      {"refused", Outcome::SecurityError, nullptr, false, "Security error loading ostravelle: ", true,
       Defines::WEB_DISTRIBUTION_MODE},
      {"untrusted address", Outcome::Complete, "https://evil.example/client.js", false,
       "Security error loading ostravelle: ", false, Defines::WEB_DISTRIBUTION_MODE},
      {"connect throws", Outcome::Complete, nullptr, true, "Error initializing the API", true,
       Defines::WEB_DISTRIBUTION_MODE},
      {"connected", Outcome::Complete, nullptr, false, "GAME STARTED", true, Defines::OSTRAVELLE_DISTRIBUTION_MODE},
  };
  for (const Case& c : cases) {
    GameHarness h(1, Defines::OSTRAVELLE_DISTRIBUTION_MODE);
    // Answers are used in the order of the requests, and the banner's is a failure in each case. A
    // case that does not ask for the client leaves the second answer unused.
    h.loader.outcomes = {Outcome::IoError, c.outcome};  // the banner, then the client
    if (c.address) h.loader.parameters["ostravelle_api_path"] = c.address;
    h.loader.client->failConnect = c.failConnect;
    h.startGame();
    h.step(2);
    EXPECT_TRUE(h.log.contains(c.logged)) << c.what;
    EXPECT_EQ(Defines::distributionMode, c.mode) << c.what;
    EXPECT_EQ(Defines::ostravelle != nullptr, c.mode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) << c.what;
    // A refused load and a rejected address log the same message; only the list of requests shows
    // that the rejected one was not fetched.
    const bool asked =
        std::find(h.loader.requested.begin(), h.loader.requested.end(),
                  c.address ? c.address : std::string(settings::kOstravelleClientUrl)) != h.loader.requested.end();
    EXPECT_EQ(asked, c.requested) << c.what;
    EXPECT_TRUE(h.log.contains("error: ioErrorHandler")) << c.what;  // the banner's one line
    EXPECT_NE(h.screen(), nullptr) << c.what;
  }
}

// The client's answer comes between frames, so it can find the main object
// already gone: it must then change nothing rather than start a dead game.
TEST(GameFrame, AClientAnswerThatFindsTheMainObjectGoneIsDropped) {
  // There is no GameHarness here, so the shared services are copied and put back at the end. The
  // loader and the log are locals and must not stay registered once the test is over.
  const platform::Services saved = platform::services();
  platform::ScriptedLoader loader;
  platform::CapturingLog log;
  platform::services().loader = &loader;
  platform::services().log = &log;
  Defines::distributionMode = Defines::OSTRAVELLE_DISTRIBUTION_MODE;
  loader.outcomes = {platform::ScriptedLoader::Outcome::Complete};

  auto main = std::make_unique<Vornholm>();
  // The request goes out here but is answered only by poll(), which leaves room to destroy the
  // main object in between.
  main->initialized();
  ASSERT_EQ(loader.requested.size(), 1u);
  main.reset();
  loader.poll();
  EXPECT_FALSE(log.contains("GAME STARTED"));
  EXPECT_EQ(loader.client->connects, 0);
  // Not even the fallback to the web build may happen.
  EXPECT_EQ(Defines::distributionMode, Defines::OSTRAVELLE_DISTRIBUTION_MODE);

  Defines::distributionMode = Defines::BUILD_DISTRIBUTION_MODE;
  platform::services() = saved;
}

TEST(GameFrame, EndingEveryTweenLeavesNoShakeBehind) {
  GameHarness h;
  platform::Container layer;
  Defines::quake(&layer, false, 10, 0.05, true);
  h.step(2);
  Defines::killAllTweens();
  // Killing the tweens cuts a shake off before its own ending, so the record that one is running
  // must be cleared too, or this unforced call would be ignored. The layer must also be back at 0:
  // the first push of 7 then gives exactly 7, with no old offset added.
  Defines::quake(&layer, false, 7, 0.01);  // not forced: must start afresh
  h.step(1);
  EXPECT_FLOAT_EQ(layer.y(), 7);
}

}  // namespace
