// A picture with a free text field: the field's lettering, size and colour.
#include "GUI/SpriteText.h"

#include <gtest/gtest.h>

#include "Support/HubFixture.h"

namespace {

// Checks the text field that a picture gains once its graphic is loaded: a child of the picture's
// sprite, lettered at whole multiples of 8 pixels, tinted and offset from the picture. The font
// strip is seeded before each test so that there are glyphs to draw.
class SpriteTextTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    seedNumberedStrip(ResourcePool::ImgFontPressStart2PNoSpaceWhite);
  }
};

TEST_F(SpriteTextTest, FieldSitsOverThePictureInWholePixelSteps) {
  SpriteText skull(nullptr);
  EXPECT_EQ(skull.textField, nullptr);
  skull.loadGraphic(ResourcePool::ImgHpBarEmpty);
  ASSERT_NE(skull.textField, nullptr);
  EXPECT_EQ(skull.sprite->childAt(1), skull.textField.get());
  EXPECT_EQ(skull.textField->width(), 0);  // empty

  skull.textSettings("", 0x990000, 14, -6, -36);
  skull.setText("12");
  const auto& pixels = *skull.textField->pixels();
  EXPECT_EQ(pixels.width(), 2 * 7 * 2);  // size 14 sets the 8-pixel lettering at twice its size
  EXPECT_EQ(pixels.height(), 8 * 2);
  EXPECT_EQ(pixels.pixel(0, 0), 0xFF990000u);
  EXPECT_EQ(skull.textField->x(), -6);
  EXPECT_EQ(skull.textField->y(), -36);

  skull.setText("1\n22");
  EXPECT_EQ(skull.textField->pixels()->width(), 2 * 7 * 2);
  // The first line counts its 8 rows plus a gap of 1, both doubled: 18 + 16 = 34.
  EXPECT_EQ(skull.textField->pixels()->height(), (8 + 1) * 2 + 8 * 2);
  EXPECT_EQ(TextField::scaleFor(10), 1);
  // Size 2 is below the height of one letter, yet the scale stays at 1.
  EXPECT_EQ(TextField::scaleFor(2), 1);
  EXPECT_EQ(TextField::scaleFor(24), 3);

  skull.setVisible(false);
  EXPECT_FALSE(skull.textField->visible());
  skull.destroy();
  EXPECT_EQ(skull.textField, nullptr);
}

}  // namespace
