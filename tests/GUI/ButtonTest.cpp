// Buttons: their looks, the hand cursor, clicks and captions, driven through the
// stage as the player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SoundCollection.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "Support/HubFixture.h"

namespace {

// Drives buttons through the stage and checks the look shown, the cursor and the number of
// callbacks. The fixture puts a button of 182 x 32 at (100, 100), so (150, 110) lies on it and
// (10, 10) off it. Callbacks and the cursor answer to the pointer at once, while the look is
// refreshed by the button's update, so a frame comes before it is compared. The click sound waits
// on the global tweens.
constexpr const PictureAsset& kStrip = ResourcePool::ImgUITitleButton;  // 182 x 32, three looks
constexpr float kOverX = 150, kOverY = 110, kAwayX = 10, kAwayY = 10;

class ButtonTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    sounds = std::make_unique<SoundCollection>();
    Defines::sc = sounds.get();
  }
  // The looks lie side by side, so the source rectangle's left edge gives the index: 0 disabled, 1
  // enabled, 2 under the pointer. An edge of 364 gives 364 / 182 = 2.
  int look(const SpriteButton& b) const { return b.frameHolder->sourceRect().x / kStrip.frameWidth; }
  template <class Button>
  std::unique_ptr<Button> placed() {
    auto button = std::make_unique<Button>(
        nullptr, [this] { ++clicks; }, kStrip, kStrip.frameWidth, kStrip.frameHeight);
    button->setX(100);
    button->setY(100);
    stage.root().addChild(*button->sprite);
    return button;
  }

  std::unique_ptr<SoundCollection> sounds;
  int clicks = 0;
};

TEST_F(ButtonTest, HoverButtonLooksFollowThePointerWhileEnabled) {
  auto button = placed<SpriteHighlightButton>();
  EXPECT_EQ(look(*button), 0);  // the enabled look comes with the first update
  frame(0.02, *button);
  EXPECT_EQ(look(*button), 1);

  enum Action { Enter, Leave, Click, Disable, Enable };
  struct Step {
    Action action;
    int look;
    platform::Cursor cursor;
    int clicks;
  };
  using platform::Cursor;
  // The steps build on one another: the pointer stays where the last Enter or Leave put it, and
  // clicks is a running total. Disable therefore drops the hand with the pointer still on the
  // button, and the click after it leaves the total at 1.
  const std::vector<Step> steps = {
      {Enter, 2, Cursor::Hand, 0},   {Leave, 1, Cursor::Arrow, 0}, {Enter, 2, Cursor::Hand, 0},
      {Click, 2, Cursor::Hand, 1},   {Enable, 2, Cursor::Hand, 1}, {Disable, 0, Cursor::Arrow, 1},
      {Click, 0, Cursor::Arrow, 1},  {Leave, 0, Cursor::Arrow, 1}, {Enter, 0, Cursor::Arrow, 1},
      {Enable, 1, Cursor::Arrow, 1},  // re-enabled under the pointer: no hover look until it comes back
      {Leave, 1, Cursor::Arrow, 1},  {Enter, 2, Cursor::Hand, 1},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    switch (s.action) {
      case Enter:
        pointAt(kOverX, kOverY);
        break;
      case Leave:
        pointAt(kAwayX, kAwayY);
        break;
      case Click:
        click();
        break;
      case Disable:
        button->setEnabled(false);
        break;
      case Enable:
        button->setEnabled(true);
        break;
    }
    frame(0.02, *button);
    EXPECT_EQ(look(*button), s.look) << "step " << i;
    EXPECT_EQ(stage.cursor(), s.cursor) << "step " << i;
    EXPECT_EQ(clicks, s.clicks) << "step " << i;
  }
}

TEST_F(ButtonTest, ClickCallsAtOnceAndSoundsALittleLater) {
  auto button = placed<SpriteButton>();
  pointAt(kOverX, kOverY);
  click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(platform::Tweens::global().count(), 1);  // the click sound, 0.01 s on
  // Cleared here, so that the line found below must come from advancing the tweens and not from
  // the click itself.
  log.lines.clear();
  platform::Tweens::global().advance(0.02f);
  EXPECT_TRUE(log.contains("soundChannel not available"));  // it tried to play (no sound files here)

  button->setEnabled(false);
  click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(platform::Tweens::global().count(), 0);
}

TEST_F(ButtonTest, ButtonMayBeDestroyedByItsOwnCallback) {
  std::unique_ptr<SpriteButton> button;
  // The lambda holds the variable by reference, so it sees the button assigned after construction.
  // destroy() drops the sprite in the middle of the click, but the object itself stays with the
  // unique_ptr.
  button = std::make_unique<SpriteButton>(
      nullptr, [&] { button->destroy(); }, kStrip, kStrip.frameWidth, kStrip.frameHeight);
  button->setX(100);
  button->setY(100);
  stage.root().addChild(*button->sprite);
  pointAt(kOverX, kOverY);
  click();
  EXPECT_EQ(button->sprite, nullptr);
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(stage.cursor(), platform::Cursor::Arrow);
}

TEST_F(ButtonTest, CaptionIsCentredWhenPlacedAndPassesClicksOn) {
  platform::Container layer;
  stage.root().addChild(layer);
  SpriteHighlightTextButton button(
      nullptr, [this] { ++clicks; }, kStrip, kStrip.frameWidth, kStrip.frameHeight, &layer,
      ResourcePool::ImgFontPressStart2PNoSpaceWhite, 11, 0, 0, 7, 8);
  ASSERT_EQ(layer.numChildren(), 2);
  EXPECT_EQ(layer.childAt(1), button.textSprite.sprite.get());  // the caption on top

  button.setX(100);
  button.setY(50);
  // Eleven cells of 7 pixels are 77 wide, so centring on the button gives x = 100 + 91 - 38.5 =
  // 152.5 and y = 50 + 16 - 4 = 62.
  EXPECT_EQ(button.textSprite.x(), 100 + 91 - 77 / 2.0);
  EXPECT_EQ(button.textSprite.y(), 50 + 16 - 4);
  // Scaled after placing, the caption keeps its corner until placed again.
  button.setTextScale(2, 2);
  EXPECT_EQ(button.textSprite.x(), 100 + 91 - 77 / 2.0);
  button.setX(100);
  button.setY(50);
  EXPECT_EQ(button.textSprite.x(), 100 + 91 - 77);
  EXPECT_EQ(button.textSprite.y(), 50 + 16 - 8);

  // A slide moves the caption with the button.
  button.tweenTo(platform::kTweenX, 200, 1, {.ease = platform::Ease::Linear});
  platform::Tweens::global().advance(1);
  EXPECT_EQ(button.x(), 200);
  EXPECT_EQ(button.textSprite.x(), 200 + 91 - 77);

  // The caption now starts at (214, 58) and is 16 high, so (219, 60) hits caption and button
  // alike, and the click has to reach the button beneath.
  pointAt(static_cast<float>(button.textSprite.x()) + 5, 60);  // on the caption
  click();
  EXPECT_EQ(clicks, 1);
  button.setVisible(false);
  EXPECT_FALSE(button.textSprite.visible());
  button.destroy();
  EXPECT_EQ(layer.numChildren(), 0);
}

}  // namespace
