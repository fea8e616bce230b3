/*
 * Checks the display tree of platform::Container and platform::Image: how bounds add up, who is
 * whose parent, and the order of children. Containers refer to children they do not own, so an
 * object's death must undo its links.
 */
#include "Platform/Display.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Container;
using platform::Image;
using platform::PixelBuffer;

// The images span 0 to 34 across and -5 to 20 down, so 34 x 25; a scale of -2 makes the width 68,
// never negative. Hiding the inner container leaves the outer bounds as they were.
TEST(Display, BoundsIncludeChildrenAndScaleAlsoWhileHidden) {
  Container outer, inner;
  Image a(std::make_shared<const PixelBuffer>(10, 20)), b(std::make_shared<const PixelBuffer>(4, 4));
  inner.addChild(a);
  inner.addChild(b);
  b.setPosition(30, -5);
  outer.addChild(inner);
  inner.setScaleX(-2);
  EXPECT_FLOAT_EQ(inner.width(), 68);
  EXPECT_FLOAT_EQ(inner.height(), 25);
  inner.setVisible(false);
  EXPECT_FLOAT_EQ(outer.width(), 68);
  inner.setWidth(34);  // keeps the mirroring
  EXPECT_FLOAT_EQ(inner.scaleX(), -1);
}

TEST(Display, AddingReparentsAndDyingLeavesEverything) {
  Container one, two;
  auto image = std::make_unique<Image>(std::make_shared<const PixelBuffer>(1, 1));
  one.addChild(*image);
  two.addChild(*image);
  EXPECT_EQ(one.numChildren(), 0);
  EXPECT_EQ(image->parent(), &two);

  auto mask = std::make_unique<Image>(std::make_shared<const PixelBuffer>(1, 1));
  two.setMask(mask.get());
  EXPECT_TRUE(mask->isMask());
  // A mask is held by pointer, so its death must clear the link or the container would keep a
  // dangling one.
  mask.reset();
  EXPECT_EQ(two.mask(), nullptr);

  image.reset();
  EXPECT_EQ(two.numChildren(), 0);
  {
    // Locals die in reverse order: the child leaves the parent first, then the parent leaves the
    // longer-lived container.
    Container parent;
    Image child(std::make_shared<const PixelBuffer>(1, 1));
    parent.addChild(child);
    two.addChild(parent);
  }
  EXPECT_EQ(two.numChildren(), 0);
}

TEST(Display, ChildOrder) {
  Container c;
  Image a, b, d;
  c.addChild(a);
  c.addChild(b);
  c.addChildAt(d, 0);
  EXPECT_EQ(c.childIndex(d), 0);
  // Turns d, a, b into a, b, d; removing index 0 then takes out a, whose index becomes -1.
  c.setChildIndex(d, 2);
  EXPECT_EQ(c.childAt(2), &d);
  c.removeChildAt(0);
  EXPECT_EQ(c.childIndex(a), -1);
  c.removeChildren();
  EXPECT_EQ(c.numChildren(), 0);
}

}  // namespace
