// The golden rim of the standing order lies over the command frame: the names
// of both orders must read whole under it, whichever order stands and
// whichever picture of its shimmer shows.
#include <gtest/gtest.h>

#include <string>

#include "Castles/OrderButtons.h"
#include "Castles/PlayerCastle.h"
#include "GameStates/PlayFixture.h"

namespace {

constexpr double kFrameX = 135, kFrameY = 0;  // the command frame on the stage
constexpr std::uint32_t kLettering = 0xFFFFFFFF;
constexpr int kShimmerPictures = 6;
constexpr double kShimmerStep = 0.1;  // seconds a picture of the shimmer shows

class OrderLabelsTest : public PlayFixture {
 protected:
  // The lettering of an order's name: the frame's white pixels in the columns
  // under the rim of that order's button, counted against what the stage shows.
  struct Label {
    int lettering = 0;
    int covered = 0;
  };

  Label read(double rimX, const platform::PixelBuffer& frame, const platform::PixelBuffer& shown) {
    Label label;
    constexpr int kRimWidth = 61;
    const int left = static_cast<int>(rimX - kFrameX), right = left + kRimWidth;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = std::max(left, 0); x < std::min(right, frame.width()); ++x) {
        if (frame.pixel(x, y) != kLettering) continue;
        ++label.lettering;
        if (shown.pixel(x + static_cast<int>(kFrameX), y + static_cast<int>(kFrameY)) != kLettering) ++label.covered;
      }
    }
    return label;
  }
};

TEST_F(OrderLabelsTest, BothNamesReadWholeUnderEitherOrder) {
  startQuiet<LevelDataMagnus>();
  const auto cached = Defines::bitmapCache.find(ResourcePool::ImgUIPlayerSpellsFrame.name);
  ASSERT_NE(cached, Defines::bitmapCache.end());
  const platform::PixelBuffer& frame = *cached->second;
  struct Order {
    const char* name;
    SpriteBitmap& button;
  };
  for (const Order& order : {Order{"attack", blue().attackButton()}, Order{"defend", blue().defendButton()}}) {
    clickCentre(order.button);
    ASSERT_TRUE(blue().orders.attackShine.visible());
    screenshot(std::string("hud-order-") + order.name);
    for (int picture = 0; picture < kShimmerPictures; ++picture) {
      const platform::PixelBuffer shown = h.screenshot();
      for (const double rimX : {OrderButtons::ATTACK_BUTTON_SHINE_X, OrderButtons::DEFEND_BUTTON_SHINE_X}) {
        const Label label = read(rimX, frame, shown);
        EXPECT_GT(label.lettering, 60) << "a name is lettered under the button at x " << rimX;
        EXPECT_EQ(label.covered, 0) << "with " << order.name << " standing, the name under x " << rimX
                                    << " loses pixels to the rim's picture " << picture;
      }
      run(kShimmerStep);
    }
  }
}

}  // namespace
