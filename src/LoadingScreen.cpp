/*
 * Runs the loading screen step by step from onFrame. The first call with a known stage size builds
 * the display objects; from then on the calls add the banner when it has arrived, advance the work
 * and set the bar. Once the work is complete the button appears, and after a click the next call
 * makes the main object, tears the screen down and returns the object. The flags init_,
 * addLoaded_, playShown_ and handedOver_ keep these steps from running twice. TPreloader records
 * the stage size before the base is built, as create needs it.
 */
#include "LoadingScreen.h"

#include "Engine/AssetArchive.h"
#include "Engine/Defines.h"
#include "Engine/Settings.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"

namespace {

constexpr std::uint32_t kDarkBlue = 0xFF00345E;
constexpr std::uint32_t kBarFrame = 0xFFFFFFFF;
constexpr std::uint32_t kBarFill = 0xFFFF7712;
constexpr float kPlayX = 355, kPlayY = 389;
constexpr float kBannerX = 254, kBannerY = 103;
constexpr double kWorkPerFrameMs = 10;  // keeps the bar moving while the work goes on
constexpr int kTintProperty = platform::kUserProperty;

std::unique_ptr<platform::Image> solid(int w, int h, std::uint32_t argb, float x, float y) {
  auto image = std::make_unique<platform::Image>(std::make_shared<const platform::PixelBuffer>(w, h, argb));
  image->setPosition(x, y);
  return image;
}

}  // namespace

BasePreloader::BasePreloader(platform::Stage& stage, LoadingWork& work, std::map<std::string, MainFactory> classes)
    : stage_(stage), work_(work), classes_(std::move(classes)) {}

BasePreloader::~BasePreloader() { destroy(); }

void BasePreloader::create() {
  buffer_ = std::make_unique<platform::Container>();
  stage_.root().addChild(*buffer_);
  fill_ = solid(static_cast<int>(TPreloader::stageWidth), static_cast<int>(TPreloader::stageHeight), kDarkBlue, 0, 0);
  buffer_->addChild(*fill_);
  background_ = std::make_unique<platform::Image>(assets::picture(ResourcePool::ImgBackground));
  buffer_->addChild(*background_);
  playButton_ = std::make_unique<platform::Image>(assets::picture(ResourcePool::ImgPlayButton));
  playButton_->setPosition(kPlayX, kPlayY);
  playSprite_ = std::make_unique<platform::Container>();
  playSprite_->addChild(*playButton_);
  // Starts fully white; the tween in onFrame later fades the tint out to show the button.
  playSprite_->setColorTransform(platform::ColorTransform::tint(0xFFFFFF, 1));
  playSprite_->setVisible(false);
  buffer_->addChild(*playSprite_);
  barFrame_ = solid(BAR_WIDTH, BAR_HEIGHT, kBarFrame, BAR_X, BAR_Y);
  buffer_->addChild(*barFrame_);
  // One pixel wide, to be stretched by update, and inset by one pixel so that the frame stays
  // visible around it.
  bmpBar_ = solid(1, BAR_HEIGHT - 2, kBarFill, BAR_X + 1, BAR_Y + 1);
  bmpBar_->setScaleX(0);
  buffer_->addChild(*bmpBar_);
  if (Defines::distributionMode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    bmpLoader_ = std::make_unique<BitmapLoader>();
    bmpLoader_->load(std::string(settings::kBannerImageUrl));
    addRequest_ = settings::kBannerClickUrl;
  }
  init_ = true;
}

// Despite its name, percent is a share from 0 to 1: 0.5 scales the one-pixel bar to 349 of its 698
// pixels.
void BasePreloader::update(double percent) { bmpBar_->setScaleX(static_cast<float>(percent * (BAR_WIDTH - 2))); }

std::unique_ptr<platform::Container> BasePreloader::onFrame() {
  if (handedOver_) return nullptr;
  if (!init_) {
    if (TPreloader::stageWidth <= 0 || TPreloader::stageHeight <= 0) return nullptr;
    create();
  }
  if (bmpLoader_ && bmpLoader_->finished && !addLoaded_) {
    if (bmpLoader_->error.empty() && bmpLoader_->bitmap) {
      addSprite_ = std::move(bmpLoader_->bitmap);
      addSprite_->setPosition(kBannerX, kBannerY);
      addSprite_->on(platform::MouseEventType::Click, [this](const platform::MouseEvent&) {
        if (platform::Links* links = platform::services().links) links->open(addRequest_);
      });
      Defines::handCursorOver(*addSprite_);
      buffer_->addChild(*addSprite_);
    } else {
      platform::log("error: " + bmpLoader_->error);
    }
    // Set after a failure too, so that the error is logged once and not on each frame.
    addLoaded_ = true;
  }
  if (!work_.complete()) work_.advance(kWorkPerFrameMs);
  // Asked again, since the step above may just have finished the work.
  if (work_.complete()) {
    if (!playShown_) {
      playShown_ = true;
      platform::Tweens::global().to(
          playSprite_.get(), kTintProperty, [this] { return playTint_; },
          [this](float v) {
            playTint_ = v;
            playSprite_->setColorTransform(platform::ColorTransform::tint(0xFFFFFF, v));
          },
          0, 0.01f);
      playSprite_->setVisible(true);
      // Only notes the click; tearing the screen down here would delete the sprite while its own
      // handler runs.
      playSprite_->on(platform::MouseEventType::Click, [this](const platform::MouseEvent&) { buttonPressed_ = true; });
      Defines::handCursorOver(*playSprite_);
    }
    if (buttonPressed_) {
      const auto factory = classes_.find(className);
      std::unique_ptr<platform::Container> main = factory != classes_.end() ? factory->second() : nullptr;
      destroy();
      handedOver_ = true;
      // The hand cursor may still be showing from the button that is now gone.
      stage_.setCursor(platform::Cursor::Arrow);
      return main;
    }
  }
  update(work_.loadedShare());
  return nullptr;
}

// Runs at the hand-over and again from the destructor, where the second run finds empty pointers
// and changes nothing. The tween goes first, as its callbacks use playSprite_, and buffer_, the
// container of the others, goes last.
void BasePreloader::destroy() {
  if (playSprite_) platform::Tweens::global().killTweensOf(playSprite_.get());
  bmpLoader_.reset();
  addSprite_.reset();
  playSprite_.reset();
  playButton_.reset();
  bmpBar_.reset();
  barFrame_.reset();
  background_.reset();
  fill_.reset();
  buffer_.reset();
}

// Runs before the base is built, as the main object reads these once it starts.
platform::Stage& TPreloader::record(platform::Stage& stage) {
  usingPreloader = true;
  stageGlobal = &stage;
  stageWidth = platform::Stage::kWidth;
  stageHeight = platform::Stage::kHeight;
  return stage;
}

TPreloader::TPreloader(platform::Stage& stage, LoadingWork& work, std::map<std::string, MainFactory> classes)
    : BasePreloader(record(stage), work, std::move(classes)) {
  // onFrame looks this name up in classes, so it must match the key of the main object's factory.
  className = "Vornholm";
}
