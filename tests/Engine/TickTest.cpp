#include "Engine/Tick.h"

#include <gtest/gtest.h>

#include "Support/HubFixture.h"

namespace {

using TickTest = HubFixture;

TEST_F(TickTest, FrameTimeIsTheClockSinceTheLastReading) {
  clock.now = 4000;  // the first frame spans everything since start-up
  Tick::updateFtime();
  EXPECT_DOUBLE_EQ(Tick::ftime, 4);
  clock.advance(16);
  Tick::updateFtime();
  EXPECT_DOUBLE_EQ(Tick::ftime, 0.016);
  clock.advance(2500);  // a stall is one long step
  Tick::updateFtime();
  EXPECT_DOUBLE_EQ(Tick::ftime, 2.5);
}

}  // namespace
