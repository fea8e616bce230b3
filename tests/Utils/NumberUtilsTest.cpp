/*
 * Checks number text as exact strings: digit grouping with an optional prefix, suffix and
 * separator, the minutes:seconds:hundredths clock, and the rounding of halves.
 */
#include "Utils/Math/NumberUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NumberUtils, GroupsTheWholePartInThousands) {
  struct Case {
    double number;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{1234567, "1,234,567"},
                                         {999, "999"},
                                         {1000, "1,000"},
                                         {-1234, "-1,234"},
                                         {1234.5, "1,234.5"},
                                         {0.125, "0.125"},
                                         {10000000, "10,000,000"},
                                         {0, "0"}}) {
    EXPECT_EQ(NumberUtils::formatNumber(c.number), c.text);
  }
  // The last argument replaces only the grouping comma: the first dot here groups thousands, the
  // second is the decimal point.
  EXPECT_EQ(NumberUtils::formatNumber(12345.678, "$", " pts", "."), "$12.345.678 pts");
}

// The battle clock and the win popup show the same text for the same time.
TEST(NumberUtils, ClockTextCutsEachPartDown) {
  struct Case {
    double seconds;
    std::string text;
  };
  // At 9.999 rounding would give 00:10:00. Minutes never carry into hours, so 6000 s reads 100
  // minutes.
  for (const Case& c : std::vector<Case>{
           {0, "00:00:00"}, {9.999, "00:09:99"}, {123.456, "02:03:45"}, {3599.5, "59:59:50"}, {6000, "100:00:00"}}) {
    EXPECT_EQ(NumberUtils::clockText(c.seconds), c.text) << c.seconds;
  }
  EXPECT_EQ(NumberUtils::roundHalfUp(2.5), 3);
  // Halves go towards positive infinity, where std::round would give -3.
  EXPECT_EQ(NumberUtils::roundHalfUp(-2.5), -2);
  EXPECT_EQ(NumberUtils::roundHalfUp(2.49), 2);
}

}  // namespace
