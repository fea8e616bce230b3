#pragma once
// Numbers as the game shows them to the player: scores with thousands separators
// and the battle clock.
#include <string>
#include <string_view>

namespace NumberUtils {

// The number's shortest decimal text (whole numbers without a point), with
// `mileSeparator` between the thousands groups of its whole part, between
// `prefix` and `sufix`: 1234567 gives "1,234,567", -1234.5 "-1,234.5".
std::string formatNumber(double num, std::string_view prefix = "", std::string_view sufix = "",
                         std::string_view mileSeparator = ",");

// The nearest whole number, halves up: 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double value);

// A time of at least 0 seconds as MM:SS:CC (minutes, seconds, hundredths), each
// part cut down, never rounded, with a leading 0 below 10: 123.456 gives "02:03:45".
std::string clockText(double seconds);

}  // namespace NumberUtils
