// Steering, distances, the velocity step and the depth sort.
#include "Utils/MovieClip/MovieClipUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Just what steering reads and writes.
struct Mover {
  double centerSpriteX() const { return 10; }
  double centerSpriteY() const { return 20; }
  double velocityX = 0, velocityY = 0, accelerationX = 0, accelerationY = 0, maxVelocityX = 0, maxVelocityY = 0;
};

// Just what the depth sort reads.
struct Sortable {
  Sortable(platform::Container& layer, double y, bool free = false) : y(y), recycleMe(free) { layer.addChild(*sprite); }
  double y;
  bool recycleMe;
  std::unique_ptr<platform::Container> sprite = std::make_unique<platform::Container>();
};

TEST(MovieClipUtils, DistanceIsTruncatedToWholePixels) {
  EXPECT_EQ(MovieClipUtils::distanceBetween(0, 0, 3, 4), 5);
  EXPECT_EQ(MovieClipUtils::distanceBetween(0, 0, 1, 1), 1);
  EXPECT_EQ(MovieClipUtils::distanceBetween(5, 5, 5, 5), 0);
  EXPECT_DOUBLE_EQ(MovieClipUtils::angleBetween(0, 0, 0, 10, true), 90);  // down the screen
  EXPECT_DOUBLE_EQ(MovieClipUtils::angleBetween(0, 0, -1, 0), std::numbers::pi);
}

TEST(MovieClipUtils, SteeringLosesOneInSpeedAndGainsOneDownwards) {
  Mover m;
  MovieClipUtils::moveTowardsPoint(m, 100, 20, 61);  // straight right
  EXPECT_NEAR(m.velocityX, 60, 1e-9);
  EXPECT_NEAR(m.velocityY, 1, 1e-9);
  MovieClipUtils::moveTowardsPoint(m, 10, -100, 61, 0, MovieClipUtils::MAX_VELOCITY_ATTRIBUTE);  // straight up
  EXPECT_NEAR(m.maxVelocityX, 0, 1e-9);
  EXPECT_NEAR(m.maxVelocityY, -59, 1e-9);
  EXPECT_NEAR(m.velocityX, 60, 1e-9);  // the other pairs are left alone
  // A time limit sets the speed that covers the distance in it: 90 px in 0.5 s.
  MovieClipUtils::moveTowardsPoint(m, 100, 20, 0, 500, MovieClipUtils::ACCELERATION_ATTRIBUTE);
  EXPECT_NEAR(m.accelerationX, 179, 1e-9);
}

TEST(MovieClipUtils, VelocityStep) {
  struct Case {
    double v, a, d, after;
  };
  for (const Case& c : std::vector<Case>{
           {100, 0, 50, 95}, {-3, 0, 50, 0}, {3, 0, 50, 0}, {-100, 0, 50, -95}, {10, 20, 50, 12}, {10, 0, 0, 10}}) {
    EXPECT_DOUBLE_EQ(MovieClipUtils::computeVelocity(c.v, c.a, c.d, 0.1), c.after) << c.v << " " << c.a << " " << c.d;
  }
}

TEST(MovieClipUtils, DepthSortOrdersVisibleObjectsInUseByNumber) {
  platform::Container layer;
  platform::Container background;
  layer.addChild(background);  // below the start index: never touched
  Sortable far(layer, 1000), free(layer, 10, true), near(layer, 95), hidden(layer, 20), middle(layer, 260);
  hidden.sprite->setVisible(false);
  std::vector<Sortable*> list = {&far, &free, &near, &hidden, &middle};

  MovieClipUtils::sort(
      list, layer, [](const Sortable& s) { return s.y; }, 1);
  EXPECT_EQ(list, (std::vector<Sortable*>{&free, &hidden, &near, &middle, &far}));
  EXPECT_EQ(layer.childAt(0), &background);
  EXPECT_EQ(layer.childAt(1), near.sprite.get());
  EXPECT_EQ(layer.childAt(2), middle.sprite.get());
  EXPECT_EQ(layer.childAt(3), far.sprite.get());
  // The free and the hidden object were not moved; the rest went above the block.
  EXPECT_EQ(layer.childIndex(*free.sprite), 4);
  EXPECT_EQ(layer.childIndex(*hidden.sprite), 5);
}

}  // namespace
