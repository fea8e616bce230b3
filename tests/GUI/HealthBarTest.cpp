#include "GUI/HealthBar.h"

#include <gtest/gtest.h>

#include "Support/HubFixture.h"

namespace {

constexpr const PictureAsset& kFull = ResourcePool::ImgHpBarFullAlly;  // 26 x 4
constexpr const PictureAsset& kEmpty = ResourcePool::ImgHpBarEmpty;

class HealthBarTest : public HubFixture {
 protected:
  // Where the mask's rectangle sits: the full picture shows from the bar's left
  // edge up to the rectangle's right edge.
  double maskOffset() const { return bar.mask.frameHolder->x(); }

  platform::Container layer;
  HealthBar bar{nullptr, 1, kFull, kEmpty, 150, &layer};
};

TEST_F(HealthBarTest, MaskUncoversTheShareOfTheFullPicture) {
  ASSERT_EQ(layer.numChildren(), 3);
  EXPECT_EQ(layer.childAt(0), bar.empty.sprite.get());
  EXPECT_EQ(layer.childAt(1), bar.sprite.get());
  EXPECT_EQ(bar.sprite->mask(), bar.mask.sprite.get());
  EXPECT_EQ(maskOffset(), 0);  // starts full

  for (const auto& [value, offset] : {std::pair{0.0, -26.0}, {75.0, -13.0}, {150.0, 0.0}, {300.0, 26.0}}) {
    bar.setBarValue(value);
    EXPECT_EQ(maskOffset(), offset) << value;
  }
  bar.setMaxBarValue(300);  // nothing changes until the next value
  EXPECT_EQ(maskOffset(), 26);
  bar.setBarValue(150);
  EXPECT_EQ(maskOffset(), -13);
  bar.setMaxBarValue(0);
  bar.setBarValue(10);
  EXPECT_EQ(maskOffset(), -26);  // a bar without a maximum is empty, not undefined
}

TEST_F(HealthBarTest, PiecesMoveScaleAndHideTogether) {
  bar.setX(40);
  bar.setY(60);
  bar.setScaleX(2);
  for (const SpriteBitmap* piece : {static_cast<SpriteBitmap*>(&bar), &bar.empty, &bar.mask}) {
    EXPECT_EQ(piece->x(), 40);
    EXPECT_EQ(piece->y(), 60);
    EXPECT_EQ(piece->scaleX(), 2);
  }
  bar.setBarValue(75);
  EXPECT_EQ(maskOffset(), -13);  // measured without the scale
  bar.setVisible(false);
  EXPECT_FALSE(bar.empty.visible());
  EXPECT_FALSE(bar.mask.visible());
  bar.init();
  EXPECT_EQ(maskOffset(), 0);
  bar.destroy();
  EXPECT_EQ(layer.numChildren(), 0);
}

}  // namespace
