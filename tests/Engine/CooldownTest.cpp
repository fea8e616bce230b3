/*
 * Drives a single recharge timer by hand through its idle, recharging and locked states. The step
 * helper sets the shared Tick::ftime, which update() takes as the length of the frame, so no
 * running game is needed. Each test sets ftime back to 0 at its end, because the value is static
 * and would carry over into later tests.
 */
#include "Engine/Cooldown.h"

#include <gtest/gtest.h>

#include "Engine/Tick.h"

namespace {

void step(Cooldown& timer, double seconds) {
  Tick::ftime = seconds;
  timer.update();
}

TEST(CooldownTest, ReadyOnlyOnceStrictlyPastItsPeriod) {
  Cooldown timer(2);
  EXPECT_FALSE(timer.onCooldown);
  EXPECT_DOUBLE_EQ(timer.cooldownTimer, 2);  // an idle timer reads its period
  timer.start();
  // 0.5 is exact in binary, so the sum is 2 with no rounding and really tests the boundary.
  for (int i = 0; i < 4; ++i) step(timer, 0.5);
  EXPECT_TRUE(timer.onCooldown) << "exactly 2 s summed is still recharging";
  step(timer, 0.01);
  EXPECT_FALSE(timer.onCooldown);
  EXPECT_EQ(timer.state(), Cooldown::State::Idle);
  EXPECT_DOUBLE_EQ(timer.cooldownTimer, 2);
  Tick::ftime = 0;
}

TEST(CooldownTest, StartRestartsAndTheLockFollowsItsLength) {
  Cooldown timer(2);
  timer.start();
  step(timer, 1.5);
  timer.start();  // the whole period again
  // 1.5 + 1.5 is past the period of 2, so the timer is still busy only because the second start
  // cleared the first 1.5.
  step(timer, 1.5);
  EXPECT_TRUE(timer.onCooldown);

  timer.cooldownNullSpellTick = 10;
  timer.nullSpellCooldown();
  step(timer, 5);
  EXPECT_EQ(timer.state(), Cooldown::State::Locked);
  timer.cooldownNullSpellTick = 0;  // the owner ends the lock
  step(timer, 0.016);
  EXPECT_FALSE(timer.onCooldown);
  EXPECT_DOUBLE_EQ(timer.cooldownTimer, 2);

  timer.nullSpellCooldown();  // a lock of 0 ends at the first update
  step(timer, 0.001);
  EXPECT_FALSE(timer.onCooldown);
  Tick::ftime = 0;
}

}  // namespace
