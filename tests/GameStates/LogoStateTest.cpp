// The sponsor's splash and the maker's logo scene.
#include "GameStates/LogoState.h"

#include "Engine/ESound.h"
#include "Engine/Settings.h"
#include "GameStates/MenuState.h"
#include "GameStates/OstravelleState.h"
#include "ScreenFixture.h"

namespace {

class LogoStateTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The logo scene, after the portal build's splash.
  LogoState* logoScene() {
    if (GetParam() == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
      EXPECT_NE(currentAs<OstravelleState>(), nullptr);
      stepUntil([this] { return currentAs<LogoState>() != nullptr; }, 6 * 60);
    }
    step();  // the scene's first update: t = 0
    return currentAs<LogoState>();
  }
};

// Holding the button neither skips nor speeds the scene.
TEST_P(LogoStateTest, OpensTheMainMenuOnceThePanHasEndedAndEveryBirdIsGone) {
  start(GetParam());
  LogoState* logo = logoScene();
  ASSERT_NE(logo, nullptr);
  pressAt(20, 20);
  run(13.9);
  EXPECT_EQ(currentAs<LogoState>(), logo);
  EXPECT_EQ(logo->birds.size(), 50u);
  release();
  ASSERT_TRUE(stepUntil([this] { return currentAs<MenuState>() != nullptr; }, 2 * 60));
  EXPECT_EQ(currentAs<MenuState>()->type, MenuState::TYPE_BACK);
  EXPECT_TRUE(log.contains("finished"));
  EXPECT_EQ(Defines::backgroundMC, nullptr);
}

// The maker's logo is a link, even while still transparent, until t = 4; never on Android.
TEST_P(LogoStateTest, TheMakersLogoLinksToTheMakersSiteInItsFirstSeconds) {
  start(GetParam());
  ASSERT_NE(logoScene(), nullptr);
  clickAt(400, 240);
  run(5);
  clickAt(400, 240);
  const bool link = GetParam() != Defines::ANDROID_DISTRIBUTION_MODE;
  EXPECT_EQ(links.opened,
            link ? std::vector<std::string>{std::string(settings::kMardovenUrl)} : std::vector<std::string>{});
}

TEST_P(LogoStateTest, AClickedBirdScreamsOnceAndLeavesASplashInTheSky) {
  start(GetParam());
  LogoState* logo = logoScene();
  run(8);  // the birds fly in the panned sky, above the hills
  ASSERT_EQ(logo->birds.size(), 50u);
  auto place = [](const Bird& b) { return b.sprite->globalTransform().mapRect(b.sprite->contentBounds()); };
  Bird* highest = logo->birds.front().get();
  for (auto& b : logo->birds) {
    if (!b->finished && place(*b).y < place(*highest).y) highest = b.get();
  }
  Bird& bird = *highest;
  const platform::Rect r = place(bird);
  ASSERT_GT(r.y, 0);
  clickAt(r.x + r.w / 2, r.y + r.h / 2);
  ASSERT_NE(bird.blood, nullptr);
  EXPECT_TRUE(bird.finished);
  EXPECT_FALSE(bird.visible());
  EXPECT_EQ(bird.blood->sprite->parent(), Defines::backgroundMC);
  SpriteBitmap* splash = bird.blood.get();
  clickAt(r.x + r.w / 2, r.y + r.h / 2);
  EXPECT_EQ(bird.blood.get(), splash);
}

// The portal build's music starts with the splash and goes on through the logo
// scene; the other builds start it one second into the logo scene.
TEST_P(LogoStateTest, TheMenuMusicStartsOnce) {
  start(GetParam());
  const bool portal = GetParam() == Defines::OSTRAVELLE_DISTRIBUTION_MODE;
  if (portal) {
    ASSERT_EQ(&Defines::getTrack()->asset(), &ResourcePool::SndMusicMenu);  // the splash's first frame
    Defines::getTrack()->setVolume(0.25);                                   // marks this very track
  } else {
    Defines::setTrack(ResourcePool::SndMusicWin);  // whatever played before
  }
  logoScene();
  run(0.9);
  EXPECT_EQ(&Defines::getTrack()->asset(), portal ? &ResourcePool::SndMusicMenu : &ResourcePool::SndMusicWin);
  run(0.2);
  EXPECT_EQ(&Defines::getTrack()->asset(), &ResourcePool::SndMusicMenu);
  EXPECT_DOUBLE_EQ(Defines::getTrack()->volume(), portal ? 0.25 : 0.5);
}

INSTANTIATE_TEST_SUITE_P(Modes, LogoStateTest, ::testing::ValuesIn(kModes), ModeName());

class SponsorSplashTest : public ScreenFixture {};

// The portal's logo plays its 145 frames once, a link to the portal's site
// wherever it is clicked, then the logo scene follows.
TEST_F(SponsorSplashTest, PlaysItsClipOnceThenTheLogoSceneFollows) {
  start(Defines::OSTRAVELLE_DISTRIBUTION_MODE);
  auto* splash = currentAs<OstravelleState>();
  ASSERT_NE(splash, nullptr);
  run(2);
  clickAt(60, 440);
  ASSERT_EQ(links.opened.size(), 1u) << "the logo's button covers the screen";
  EXPECT_EQ(links.opened[0], settings::kOstravelleUrl);
  run(2.8);
  EXPECT_EQ(currentAs<OstravelleState>(), splash);
  EXPECT_TRUE(stepUntil([this] { return currentAs<LogoState>() != nullptr; }, 10));
  EXPECT_EQ(platform::Tweens::global().timeScale(), 1);
}

}  // namespace
