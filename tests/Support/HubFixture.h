#pragma once
// A clean hub for sprite and widget tests: fake services, a stage, an empty
// sheet cache and no tweens, all put back afterwards. Pictures come from the
// archive, or as stand-ins of their listed size when it has none; a test that
// needs to tell frames or glyphs apart seeds the cache with a strip of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Defines.h"
#include "Engine/ResourcePool.h"
#include "Engine/Tick.h"
#include "Platform/Headless.h"
#include "Platform/Pixels.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"

class HubFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::services();
    platform::services().log = &log;
    platform::services().random = &random;
    platform::services().clock = &clock;
    Defines::stage = &stage;
    Defines::stageWidth = platform::Stage::kWidth;
    Defines::stageHeight = platform::Stage::kHeight;
    Defines::distributionMode = Defines::WEB_DISTRIBUTION_MODE;
    Defines::mouseX = Defines::mouseY = 0;
    Defines::clearBitmapCache();
    Tick::restart();
  }

  void TearDown() override {
    platform::Tweens::global().killAll();
    Defines::clearBitmapCache();
    Defines::stage = nullptr;
    Defines::sc = nullptr;
    Defines::distributionMode = Defines::BUILD_DISTRIBUTION_MODE;
    Tick::ftime = 0;
    platform::services() = saved_;
  }

  // One frame of `seconds` for whatever is updated.
  template <class... Sprites>
  static void frame(double seconds, Sprites&... sprites) {
    Tick::ftime = seconds;
    (sprites.update(), ...);
  }

  // Makes the asset's sheet a strip whose frame n is filled with the colour
  // 0xFF000000 + n + 1, so the pixels tell which frame or glyph they came from.
  static void seedNumberedStrip(const PictureAsset& asset) {
    auto strip = std::make_shared<platform::PixelBuffer>(asset.frameWidth * asset.frames, asset.frameHeight);
    for (int n = 0; n < asset.frames; ++n) {
      strip->fillRect({n * asset.frameWidth, 0, asset.frameWidth, asset.frameHeight},
                      0xFF000000u + static_cast<std::uint32_t>(n + 1));
    }
    Defines::bitmapCache[std::string(asset.name)] = strip;
  }

  // Moves the pointer and lets the stage tell the display tree.
  void pointAt(float x, float y) {
    stage.pointerMoved({x, y});
    stage.applyInput();
  }
  void click() {
    stage.buttonPressed();
    stage.applyInput();
    stage.buttonReleased();
    stage.applyInput();
  }

  platform::CapturingLog log;
  platform::SeededRandom random{7};
  platform::ManualClock clock;
  platform::Stage stage;

 private:
  platform::Services saved_;
};
