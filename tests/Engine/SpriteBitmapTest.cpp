// Sheet sprites: which frame shows when, how they move, mirror, take hits and
// start a new life.
#include "Engine/SpriteBitmap.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Engine/BitmapCache.h"
#include "Support/HubFixture.h"

namespace {

constexpr const PictureAsset& kSheet = ResourcePool::ImgWarrior;  // 12 frames of 33 x 26

class SpriteBitmapTest : public HubFixture {
 protected:
  // The offsets put the anchor 15 px in and 23 px down from the picture's top left corner, and the
  // position, mirroring and corner tests count on these numbers.
  SpriteBitmapTest() {
    sprite.init();
    sprite.loadGraphic(kSheet, -15, -23, kSheet.frameWidth, kSheet.frameHeight);
  }
  // The sheet frame the picture shows.
  int shown() const { return sprite.frameHolder->sourceRect().x / kSheet.frameWidth; }

  SpriteBitmap sprite{nullptr};
};

// Counts the frames actually drawn.
class CountingSprite : public SpriteBitmap {
 public:
  using SpriteBitmap::SpriteBitmap;
  void setFrame(int frameNumber, bool force = false) override {
    ++draws;
    SpriteBitmap::setFrame(frameNumber, force);
  }
  int draws = 0;
};

TEST_F(SpriteBitmapTest, LoadingShowsFrameZeroAtTheOffsets) {
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(sprite.frameHolder->x(), -15);
  EXPECT_EQ(sprite.frameHolder->y(), -23);
  EXPECT_EQ(sprite.totalFrames(), 12);
  EXPECT_EQ(sprite.width(), 33);
  EXPECT_EQ(sprite.spriteSheet, MovieClipUtils::addBitmap(kSheet));  // shown straight from the shared sheet
}

TEST_F(SpriteBitmapTest, LoopingAnimationStepsStrictlyPastEachDelay) {
  sprite.addAnimation("walk", {3, 4, 5}, 10);
  sprite.play("walk");
  struct Step {
    double seconds;
    int frame;
    bool finished;
  };
  // Entry 0 does not show at the start: the picture keeps frame 0 until the first step.
  for (const Step& s : std::vector<Step>{{0.1, 0, false}, {0.01, 4, false}, {0.1, 5, false}, {0.1, 3, true}}) {
    frame(s.seconds, sprite);
    EXPECT_EQ(shown(), s.frame) << "after another " << s.seconds << " s";
    EXPECT_EQ(sprite.animationFinished, s.finished);
  }
  // Asking again for the looping animation changes nothing; forcing restarts it.
  sprite.play("walk");
  EXPECT_TRUE(sprite.animationFinished);
  sprite.play("walk", true);
  EXPECT_FALSE(sprite.animationFinished);
  EXPECT_EQ(sprite.currentFrame, 0);
}

TEST_F(SpriteBitmapTest, OneShotAnimationHoldsItsLastEntryUntilPlayedAgain) {
  sprite.addAnimation("attack", {6, 7, 8}, 10, false);
  sprite.play("attack");
  // 0.35 s holds three delays: two lead to entries 1 and 2, the third finds no next entry and
  // finishes the animation on frame 8.
  frame(0.35, sprite);
  EXPECT_TRUE(sprite.animationFinished);
  EXPECT_EQ(shown(), 8);
  frame(1, sprite);
  EXPECT_EQ(shown(), 8);

  sprite.play("attack");  // finished, so asking again restarts it
  EXPECT_FALSE(sprite.animationFinished);
  EXPECT_EQ(sprite.currentIndex, 6);
  frame(0.11, sprite);
  EXPECT_EQ(shown(), 7);
}

TEST_F(SpriteBitmapTest, UnknownNameRestartsTheCurrentAnimation) {
  sprite.addAnimation("walk", {3, 4, 5}, 10);
  sprite.addAnimation("still", {9});  // no rate: finished at once, never drawn
  sprite.play("walk");
  // Two delays pass, so the picture stands at frame 5. Neither the restart below nor the undrawn
  // animation after it draws anything, which is why frame 5 is still there at the end.
  frame(0.25, sprite);
  sprite.play("fly");
  EXPECT_EQ(sprite.currentAnimation->name, "walk");
  EXPECT_EQ(sprite.currentFrame, 0);
  EXPECT_EQ(sprite.frameTimer, 0);

  sprite.play("still");
  EXPECT_TRUE(sprite.animationFinished);
  frame(1, sprite);
  EXPECT_EQ(shown(), 5);
}

TEST_F(SpriteBitmapTest, LongFrameAdvancesManyEntriesAndDrawsOnlyTheLast) {
  CountingSprite counting(nullptr);
  counting.init();
  counting.loadGraphic(kSheet, 0, 0, kSheet.frameWidth, kSheet.frameHeight);
  counting.addAnimation("walk", {0, 1, 2}, 10);
  counting.play("walk");
  counting.draws = 0;
  // 1.05 s is ten delays with about 0.05 s left, and ten entries on in a list of three is 10 mod 3
  // = 1. Drawing the entries passed over would make a stall cost ten redraws.
  frame(1.05, counting);
  EXPECT_EQ(counting.currentFrame, 1);  // ten entries on from 0
  EXPECT_EQ(counting.draws, 1);
  frame(0.01, counting);  // a standing picture draws nothing
  EXPECT_EQ(counting.draws, 1);
}

TEST_F(SpriteBitmapTest, HiddenSpriteDoesNotAnimate) {
  sprite.addAnimation("walk", {3, 4, 5}, 10);
  sprite.play("walk");
  sprite.setVisible(false);
  frame(0.5, sprite);
  EXPECT_EQ(sprite.currentFrame, 0);
  EXPECT_EQ(shown(), 0);
}

// Each case is one step of 0.1 s. In the first, drag takes 50 * 0.1 = 5 off 100, and the way is
// the mean of 100 and 95 times 0.1, so 9.75. In the second, 3 would fall to -2 but stops at 0, and
// the mean of 1.5 gives 0.15. The limit applies to the middle velocity as well: 50 is cut to 20
// before the move, giving 2, where the mean of 0 and 20 would give 1.
TEST_F(SpriteBitmapTest, MotionMovesWithTheMeanOfOldAndNewVelocity) {
  struct Case {
    double velocity, acceleration, drag, maxVelocity, moved, velocityAfter;
  };
  const std::vector<Case> cases = {
      {100, 0, 50, Motion::NO_LIMIT, 9.75, 95},  // drag slows it
      {3, 0, 50, Motion::NO_LIMIT, 0.15, 0},     // ...and stops it without reversing
      {-3, 0, 50, Motion::NO_LIMIT, -0.15, 0},
      {0, 100, 50, Motion::NO_LIMIT, 0.5, 10},  // acceleration wins over drag
      {0, 1000, 0, 20, 2, 20},                  // each half is limited on its own
      {0, 1000, 0, -20, 2, 20},                 // only the limit's size counts
  };
  for (const Case& c : cases) {
    sprite.init();
    sprite.setX(100);
    sprite.velocityX = c.velocity;
    sprite.accelerationX = c.acceleration;
    sprite.dragX = c.drag;
    sprite.maxVelocityX = c.maxVelocity;
    frame(0.1, sprite);
    EXPECT_NEAR(sprite.x() - 100, c.moved, 1e-4) << "velocity " << c.velocity << ", acceleration " << c.acceleration;
    EXPECT_NEAR(sprite.velocityX, c.velocityAfter, 1e-9);
    EXPECT_EQ(sprite.y(), 0);
  }
}

TEST_F(SpriteBitmapTest, DeadOrImmovableSpriteStandsStill) {
  for (const bool dead : {true, false}) {
    sprite.init();
    sprite.setX(0);
    sprite.setY(0);
    if (dead) {
      sprite.kill();
    } else {
      sprite.immovable = true;
    }
    // These are set after kill(), so it is the frame step that must clear them. Merely ignoring
    // them would leave old motion waiting for the moment the sprite can move again.
    sprite.velocityX = 50;
    sprite.accelerationY = 10;
    sprite.maxVelocityX = 5;
    frame(0.1, sprite);
    EXPECT_EQ(sprite.x(), 0);
    EXPECT_EQ(sprite.velocityX, 0);
    EXPECT_EQ(sprite.accelerationY, 0);
    EXPECT_EQ(sprite.maxVelocityX, Motion::NO_LIMIT);
  }
}

// The sign of the horizontal scale belongs to the facing, and setScaleX() takes only the size: 2
// and -2 both give -2 while the sprite faces left. The tween works on the size in the same way,
// from 2 to 3, so halfway the scale reads -2.5.
TEST_F(SpriteBitmapTest, FacingMirrorsAboutTheAnchorAndScalingKeepsIt) {
  sprite.setFacing(SpriteBitmap::FACING_LEFT);
  EXPECT_EQ(sprite.scaleX(), -1);
  sprite.setScaleX(2);
  EXPECT_EQ(sprite.scaleX(), -2);
  sprite.setScaleX(-2);
  EXPECT_EQ(sprite.scaleX(), -2);
  sprite.setFacing(SpriteBitmap::FACING_LEFT);  // already set: nothing
  EXPECT_EQ(sprite.scaleX(), -2);
  sprite.setFacing(SpriteBitmap::FACING_RIGHT);
  EXPECT_EQ(sprite.scaleX(), 2);
  // A growing mirrored sprite grows, rather than shrinking through nothing.
  sprite.setFacing(SpriteBitmap::FACING_LEFT);
  sprite.tweenTo(platform::kTweenScaleX, 3, 1, {.ease = platform::Ease::Linear});
  platform::Tweens::global().advance(0.5f);
  EXPECT_EQ(sprite.scaleX(), -2.5);
  platform::Tweens::global().advance(0.5f);
  EXPECT_EQ(sprite.scaleX(), -3);
  sprite.setScaleX(2);
  sprite.setFacing(SpriteBitmap::FACING_RIGHT);
  // Corners ignore the mirroring but not the size.
  sprite.setX(100);
  sprite.setY(200);
  // Size 2 doubles the offset: 100 - 30 = 70. The picture is then 66 wide, so its centre is 70 +
  // 33 = 103. The vertical size is still 1, which leaves the offset of 23 as it is.
  EXPECT_EQ(sprite.topLeftCornerX(), 100 - 15 * 2);
  EXPECT_EQ(sprite.topLeftCornerY(), 200 - 23);
  EXPECT_EQ(sprite.centerSpriteX(), 70 + 33);
}

TEST_F(SpriteBitmapTest, HealthIsCappedAboveButNotBelow) {
  sprite.setMaxHealth(10);
  sprite.maxHealthBonus = 5;
  sprite.maxHealthMult = 2;
  // The bonus is added before the multiplication: (10 + 5) * 2 = 30; the other order would give
  // 25.
  EXPECT_EQ(sprite.maxHealth(), 30);
  sprite.setHealth(50);
  EXPECT_EQ(sprite.health(), 30);
  sprite.hurt(45);
  EXPECT_EQ(sprite.health(), -15);
  EXPECT_FALSE(sprite.alive);
  sprite.hurt(5);  // nothing once dead
  EXPECT_EQ(sprite.health(), -15);
}

TEST_F(SpriteBitmapTest, InitStartsANewLifeWithTheSamePictureAndPlace) {
  sprite.addAnimation("walk", {3, 4, 5}, 10);
  sprite.play("walk");
  frame(0.15, sprite);
  sprite.setX(40);
  sprite.setY(50);
  sprite.setFacing(SpriteBitmap::FACING_LEFT);
  sprite.velocityX = 30;
  sprite.dragY = 4;
  // 20 points against a health of 10 kill the sprite, so init() has to revive it as well as refill
  // its health.
  sprite.hurt(20);
  sprite.recycleMe = true;

  sprite.init();
  EXPECT_FALSE(sprite.recycleMe);
  EXPECT_TRUE(sprite.alive);
  EXPECT_EQ(sprite.health(), 10);
  EXPECT_EQ(sprite.maxHealth(), 10);
  EXPECT_EQ(sprite.velocityX, 0);
  EXPECT_EQ(sprite.dragY, 0);
  EXPECT_EQ(sprite.currentFrame, 0);
  EXPECT_EQ(sprite.lastPlayedFrame, SpriteBitmap::NO_FRAME);
  EXPECT_EQ(sprite.currentAnimation->name, "walk");
  EXPECT_EQ(sprite.x(), 40);
  EXPECT_EQ(sprite.facing(), SpriteBitmap::FACING_LEFT);
  EXPECT_EQ(shown(), 4);  // the picture stays until the next step draws
}

TEST_F(SpriteBitmapTest, FramePastTheSheetKeepsThePicture) {
  sprite.setFrame(5);
  sprite.setFrame(12);
  EXPECT_EQ(shown(), 5);
}

TEST_F(SpriteBitmapTest, ColourLayerShowsTheTintedFrameUnderTheBody) {
  const auto tinted =
      MovieClipUtils::addBitmap(ResourcePool::ImgWarriorClothes, platform::ColorTransform::solid(0x003FBD));
  // The layer must be child 0 to lie under the body, and setFrame() has to move both pictures
  // together, or the colour would no longer fit the pose.
  sprite.setColorLayer(tinted);
  ASSERT_EQ(sprite.sprite->numChildren(), 2);
  const auto* layer = dynamic_cast<const platform::Image*>(sprite.sprite->childAt(0));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->pixels(), tinted);
  EXPECT_EQ(sprite.sprite->childAt(1), sprite.frameHolder.get());
  sprite.setFrame(7);
  EXPECT_EQ(layer->sourceRect().x, 7 * kSheet.frameWidth);
  EXPECT_EQ(layer->x(), -15);
  // A new body picture keeps the layer beneath it.
  sprite.loadGraphic(kSheet, -15, -23, kSheet.frameWidth, kSheet.frameHeight);
  EXPECT_EQ(sprite.sprite->numChildren(), 2);
}

TEST_F(SpriteBitmapTest, WithoutAPictureThereAreNoFrames) {
  SpriteBitmap empty(nullptr);
  EXPECT_EQ(empty.totalFrames(), 0);
  EXPECT_TRUE(log.contains("Total Frames nulo"));
}

TEST_F(SpriteBitmapTest, DestroyedSpriteReadsHiddenAndTransparent) {
  sprite.addAnimation("walk", {3, 4, 5}, 10);
  sprite.destroy();
  EXPECT_EQ(sprite.alpha(), 0);
  EXPECT_FALSE(sprite.visible());
  EXPECT_TRUE(sprite.animations.empty());
  sprite.setX(5);  // harmless
  frame(0.1, sprite);
}

// The position itself is tested, not the picture's edges: at 0, 0 the picture already reaches 15
// px left of the screen and 23 px above it, yet counts as inside. The far edges still belong to
// the screen, so 800 and 480 are inside.
TEST_F(SpriteBitmapTest, OutsideOfScreenPastAnyEdge) {
  for (const auto& [x, y, outside] : std::vector<std::tuple<double, double, bool>>{
           {0, 0, false}, {800, 480, false}, {-1, 10, true}, {10, 481, true}, {801, 10, true}}) {
    sprite.setX(x);
    sprite.setY(y);
    EXPECT_EQ(sprite.isOutsideOfScreen(), outside) << x << ", " << y;
  }
}

}  // namespace
