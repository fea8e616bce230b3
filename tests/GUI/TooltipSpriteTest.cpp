// Hints: the box, and how its host shows it and lets it follow the pointer.
#include "GUI/TooltipSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "Support/HubFixture.h"

namespace {

// Checks a hint made of a shadow, a box and a text, which live in a front layer above that of the
// host. Rolling onto the host's 40 x 40 square at (100, 100) shows the hint and rolling off hides
// it, while the host's update moves it to Defines::mouseX and mouseY plus 10. Tests therefore send
// pointer events for visibility and set those two values for position. The host owns the hint, and
// attach() hands back a borrowed pointer.
class TooltipSpriteTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    stage.root().addChild(host.sprite_layer);
    host.sprite.init();
    host.sprite.createBitmap(40, 40, 0xFF123456);
    host.sprite.setX(100);
    host.sprite.setY(100);
    host.sprite_layer.addChild(*host.sprite.sprite);
    stage.root().addChild(front);
  }
  TooltipSprite* attach() {
    auto hint = std::make_unique<TooltipSprite>(nullptr, &front, 18);
    TooltipSprite* raw = hint.get();
    raw->text.setText("Iron Skin");
    host.sprite.setTooltip(std::move(hint));
    return raw;
  }

  struct {
    platform::Container sprite_layer;
    SpriteBitmap sprite{nullptr};
  } host;
  platform::Container front;
};

TEST_F(TooltipSpriteTest, BoxFitsItsCellsWithAShadowBehind) {
  TooltipSprite hint(nullptr, &front, 18);
  EXPECT_EQ(hint.backgroundWidth, 170);
  EXPECT_EQ(hint.backgroundHeight, 18);
  ASSERT_EQ(front.numChildren(), 3);
  EXPECT_EQ(front.childAt(0), hint.backgroundShadow.sprite.get());
  EXPECT_EQ(front.childAt(2), hint.text.sprite.get());
  hint.setX(30);
  hint.setY(40);
  EXPECT_EQ(hint.background.x(), 30);
  EXPECT_EQ(hint.backgroundShadow.x(), 32);
  EXPECT_EQ(hint.backgroundShadow.y(), 42);
  EXPECT_EQ(hint.text.x(), 34);
  EXPECT_EQ(hint.background.spriteSheet->pixel(0, 0), 0xFFFFDB6Au);
  EXPECT_EQ(hint.backgroundShadow.spriteSheet->pixel(0, 0), 0xFF000000u);
  // Three rows of 11, less the last row's gap of 1, plus 8 make 40. This hint is built without a
  // layer.
  EXPECT_EQ(TooltipSprite(nullptr, nullptr, 10, 3).backgroundHeight, 11 * 3 - 1 + 8);

  hint.disabled = true;
  hint.setVisible(true);
  EXPECT_FALSE(hint.visible());
  EXPECT_FALSE(hint.background.visible());
}

TEST_F(TooltipSpriteTest, ShowsWhileThePointerRestsOnItsHostAndFollowsIt) {
  TooltipSprite* hint = attach();
  EXPECT_FALSE(hint->visible());
  pointAt(120, 120);
  EXPECT_TRUE(hint->visible());
  EXPECT_TRUE(hint->text.visible());
  Defines::mouseX = 120;
  Defines::mouseY = 125;
  frame(0.02, host.sprite);
  EXPECT_EQ(hint->background.x(), 130);
  EXPECT_EQ(hint->background.y(), 135);
  pointAt(300, 300);
  EXPECT_FALSE(hint->visible());
  EXPECT_FALSE(hint->background.visible());

  // Releasing it takes its pieces away and reports nothing.
  log.lines.clear();
  // The host gives up the hint here, so the borrowed pointer must not be used after this call.
  host.sprite.clearTooltip();
  EXPECT_EQ(front.numChildren(), 0);
  EXPECT_TRUE(log.lines.empty());
  pointAt(120, 120);  // the roll listeners went with it
}

// Near the stage's right or bottom edge the box moves left or up just enough
// for the whole of it, shadow included, to stay on the stage.
TEST_F(TooltipSpriteTest, StaysWholeOnTheStageNearItsEdges) {
  TooltipSprite* hint = attach();
  host.sprite.setX(700);
  host.sprite.setY(440);
  pointAt(720, 460);
  ASSERT_TRUE(hint->visible());
  struct Case {
    double mouseX, mouseY;
    double boxX, boxY;
  };
  // Box and shadow together take 172 x 20 of the 800 x 480 stage, so the corner goes no further
  // than (628, 460). Pointer (617, 449) asks for (627, 459) and gets it; (618, 470) asks for (628,
  // 480) and moves only up; (739, 450) asks for (749, 460) and moves only left.
  const Case cases[] = {
      {720, 460, 800 - 172, 480 - 20},
      {617, 449, 627, 459},  // just fits: left where the pointer puts it
      {618, 470, 628, 460},
      {739, 450, 628, 460},
  };
  for (const Case& c : cases) {
    Defines::mouseX = c.mouseX;
    Defines::mouseY = c.mouseY;
    frame(0.02, host.sprite);
    EXPECT_EQ(hint->background.x(), c.boxX) << c.mouseX << ", " << c.mouseY;
    EXPECT_EQ(hint->background.y(), c.boxY) << c.mouseX << ", " << c.mouseY;
    EXPECT_EQ(hint->backgroundShadow.x(), c.boxX + 2);
    EXPECT_EQ(hint->text.x(), c.boxX + 4);
  }
}

TEST_F(TooltipSpriteTest, AHintWithoutTextNeverShows) {
  TooltipSprite* hint = attach();
  hint->text.setText("");
  pointAt(120, 120);
  EXPECT_FALSE(hint->visible());
  EXPECT_FALSE(hint->background.visible());
  EXPECT_FALSE(hint->backgroundShadow.visible());
  // The pointer leaves and returns so that a new roll-over finds the hint with its text set.
  pointAt(300, 300);
  hint->text.setText("Iron Skin");
  pointAt(120, 120);
  EXPECT_TRUE(hint->background.visible());
}

TEST_F(TooltipSpriteTest, NeverShowsOnAndroid) {
  Defines::distributionMode = Defines::ANDROID_DISTRIBUTION_MODE;
  // Built after the mode is set, the hint comes out disabled, and neither a roll-over, a direct
  // setVisible(true) nor an update shows it.
  TooltipSprite* hint = attach();
  EXPECT_TRUE(hint->disabled);
  pointAt(120, 120);
  hint->setVisible(true);
  frame(0.02, host.sprite);
  EXPECT_FALSE(hint->visible());
  EXPECT_FALSE(hint->background.visible());
}

}  // namespace
