// Draws small scenes off screen with SDL's software renderer and reads pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Stage.h"
#include "Platform/Window.h"

namespace {

using platform::Image;
using platform::PixelBuffer;

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = platform::Window::open(platform::Window::Mode::Offscreen, error);
    ASSERT_TRUE(window) << error;
  }
  std::uint32_t at(int x, int y) {
    window->present(stage);
    return window->screenshot().pixel(x, y) & 0xFFFFFF;
  }
  platform::Stage stage;
  std::unique_ptr<platform::Window> window;
};

// Left half red, right half blue, 4 x 2.
std::shared_ptr<PixelBuffer> halves() {
  auto p = std::make_shared<PixelBuffer>(4, 2, 0xFFFF0000);
  p->fillRect({2, 0, 2, 2}, 0xFF0000FF);
  return p;
}

TEST_F(RendererTest, MirroringFractionalPositionsAndFrames) {
  Image image(halves());
  stage.root().addChild(image);
  image.setPosition(10.4f, 10.6f);  // drawn at (10, 11)
  EXPECT_EQ(at(10, 11), 0xFF0000u);
  EXPECT_EQ(at(13, 11), 0x0000FFu);
  EXPECT_EQ(at(10, 10), 0x000000u);
  image.setScaleX(-1);  // flips about the anchor: covers x 6..9
  EXPECT_EQ(at(9, 11), 0xFF0000u);
  EXPECT_EQ(at(6, 11), 0x0000FFu);
  image.setScaleX(1);
  image.setSource(platform::IntRect{2, 0, 2, 2});  // a frame of the sheet
  EXPECT_EQ(at(10, 11), 0x0000FFu);
  EXPECT_EQ(at(12, 11), 0x000000u);
}

TEST_F(RendererTest, MaskAlphaTintAndAdd) {
  platform::Container layer;
  Image image(std::make_shared<PixelBuffer>(20, 20, 0xFF808080));
  layer.addChild(image);
  stage.root().addChild(layer);
  Image mask(std::make_shared<PixelBuffer>(5, 5, 0xFF000000));
  mask.setPosition(5, 5);
  layer.setMask(&mask);
  EXPECT_EQ(at(6, 6), 0x808080u);
  EXPECT_EQ(at(2, 2), 0x000000u);
  EXPECT_EQ(at(11, 11), 0x000000u);
  layer.setMask(nullptr);

  layer.setAlpha(0.5f);
  image.setAlpha(0.5f);  // multiplies down to a quarter
  EXPECT_NEAR(static_cast<int>(at(1, 1) & 0xFF), 0x20, 2);
  layer.setAlpha(1);
  image.setAlpha(1);

  layer.setColorTransform(platform::ColorTransform::solid(0x00FF00));
  EXPECT_EQ(at(1, 1), 0x00FF00u);
  layer.setColorTransform({});

  stage.setBackgroundColor(0x202020);
  image.setBlendMode(platform::BlendMode::Add);
  EXPECT_EQ(at(1, 1), 0xA0A0A0u);
}

// An opaque picture is copied rather than blended; once it changes and lets the
// backdrop through, it must blend again.
TEST_F(RendererTest, APictureThatTurnsTranslucentBlendsAgain) {
  auto pixels = std::make_shared<PixelBuffer>(4, 4, 0xFF808080);
  Image image(pixels);
  stage.root().addChild(image);
  stage.setBackgroundColor(0x0000FF);
  EXPECT_EQ(at(1, 1), 0x808080u);
  pixels->fill(0x00000000);
  EXPECT_EQ(at(1, 1), 0x0000FFu);
}

// A wash is one pixel stretched: it must cover exactly its rectangle, tinted, faded and blended.
TEST_F(RendererTest, StretchedPixelCoversItsRectangle) {
  Image wash(std::make_shared<PixelBuffer>(1, 1, 0xFFFFFFFF));
  stage.root().addChild(wash);
  wash.setPosition(10, 20);
  wash.setScaleX(100);
  wash.setScaleY(50);
  platform::ColorTransform red;
  red.greenMultiplier = red.blueMultiplier = 0;
  wash.setColorTransform(red);
  stage.setBackgroundColor(0x000040);
  EXPECT_EQ(at(10, 20), 0xFF0000u);
  EXPECT_EQ(at(109, 69), 0xFF0000u);
  EXPECT_EQ(at(110, 69), 0x000040u);
  EXPECT_EQ(at(109, 70), 0x000040u);
  wash.setAlpha(0.5f);
  wash.setBlendMode(platform::BlendMode::Add);
  EXPECT_EQ(at(50, 50), 0x800040u);
}

}  // namespace
