// Named animations over a timeline clip, as the spells' effects play them.
#include "Engine/CustomMovieClip.h"

#include <gtest/gtest.h>

#include "Platform/ClipFixture.h"
#include "Support/HubFixture.h"

namespace {

class CustomMovieClipTest : public HubFixture {
 protected:
  CustomMovieClipTest() { effect.loadGraphic(cliptest::parse(R"({"frames": 10, "layers": []})"), 20, 30); }
  CustomMovieClip effect{nullptr};
};

TEST_F(CustomMovieClipTest, PlaysWithoutInitWhetherShownOrNot) {
  ASSERT_NE(effect.movieClip, nullptr);
  EXPECT_FALSE(effect.movieClip->playing());
  EXPECT_EQ(effect.x(), 20);
  int entered = 0;
  effect.movieClip->addFrameScript(3, [&entered] { ++entered; });
  effect.generateFullAnimation("standby", 60, false);
  EXPECT_EQ(effect.animations.front().frames.size(), 10u);
  effect.play("standby");
  effect.movieClip->setVisible(false);

  frame(0.5 / 60, effect);  // index 0: the clip stays on its first frame
  EXPECT_EQ(effect.movieClip->currentFrame(), 1);
  frame(1.0 / 60, effect);  // index 1 is frame 1 as well
  EXPECT_EQ(effect.movieClip->currentFrame(), 1);
  for (int i = 0; i < 2; ++i) frame(1.0 / 60, effect);
  EXPECT_EQ(effect.movieClip->currentFrame(), 3);  // index 3
  EXPECT_EQ(entered, 1);
  frame(1, effect);
  EXPECT_TRUE(effect.animationFinished);
  EXPECT_EQ(effect.movieClip->currentFrame(), 9);  // one short of the last frame
  frame(1, effect);
  EXPECT_EQ(entered, 1);  // frames shown again run nothing
}

TEST_F(CustomMovieClipTest, StandsWhereItsOwnerPutsItAndMirrorsAboutItsX) {
  effect.setX(800);
  effect.velocityX = 100;  // never alive, so never moving
  frame(0.5, effect);
  EXPECT_EQ(effect.x(), 800);
  EXPECT_EQ(effect.velocityX, 0);
  effect.setFacing(CustomMovieClip::FACING_LEFT);
  EXPECT_EQ(effect.movieClip->scaleX(), -1);
  EXPECT_EQ(effect.topLeftCornerX(), 820);
  effect.setFacing(CustomMovieClip::FACING_RIGHT);
  EXPECT_EQ(effect.movieClip->scaleX(), 1);
  EXPECT_EQ(effect.totalFrames(), 0);
  effect.destroy();
  EXPECT_EQ(effect.movieClip, nullptr);
  EXPECT_TRUE(effect.animations.empty());
}

}  // namespace
