// The training button's cooldown: accepted only while enabled and ready, the
// sweep starting one update after the click, ready again strictly past its period.
#include "Castles/CooldownButton.h"

#include <gtest/gtest.h>

#include "Support/HubFixture.h"

namespace {

using CooldownButtonTest = HubFixture;

// Follows one button through refused, accepted, cooling and ready again. The count of trained
// units shows which clicks got through.
TEST_F(CooldownButtonTest, SweepsOverItsPeriodAfterAnAcceptedClick) {
  int trained = 0;
  UnitCooldownButton button(
      nullptr, [&] { ++trained; }, ResourcePool::ImgVillagerButton, ResourcePool::ImgCooldownUnit, 118, 53, 2, 46,
      &stage.root(), 401);
  button.init();
  button.setX(45);
  button.setY(425);
  // The pointer is placed once, so every click below lands on the same spot and only the button's
  // state decides the outcome.
  pointAt(100, 450);
  button.setEnabled(false);
  click();
  EXPECT_EQ(trained, 0);
  EXPECT_FALSE(button.onCooldown());

  button.setEnabled(true);
  click();
  EXPECT_EQ(trained, 1);
  EXPECT_TRUE(button.cooldownSprite.visible());
  click();
  EXPECT_EQ(trained, 1) << "cooling down";
  frame(0.5, button);
  EXPECT_DOUBLE_EQ(button.cooldownTimer, 0) << "the sweep starts at the next update";
  EXPECT_DOUBLE_EQ(button.cooldownSprite.y(), 425);
  // Four halves add up to exactly 2 s in floating point, so this hits the period itself; the sweep
  // has moved its full 46 pixels, and only the further 0.01 s ends it.
  for (int i = 0; i < 4; ++i) frame(0.5, button);
  EXPECT_TRUE(button.onCooldown()) << "exactly 2 s is still cooling";
  EXPECT_DOUBLE_EQ(button.cooldownSprite.y(), 425 + 46);
  frame(0.01, button);
  EXPECT_FALSE(button.onCooldown());
  EXPECT_FALSE(button.cooldownSprite.visible());
  EXPECT_DOUBLE_EQ(button.cooldownTimer, 0);
  click();
  EXPECT_EQ(trained, 2);
  button.destroy();
  button.destroy();  // tolerated
}

}  // namespace
