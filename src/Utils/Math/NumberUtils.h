#pragma once
// Numbers as the game shows them to the player: scores with thousands separators.
#include <string>
#include <string_view>

namespace NumberUtils {

// The number's shortest decimal text (whole numbers without a point), with
// `mileSeparator` between the thousands groups of its whole part, between
// `prefix` and `sufix`: 1234567 gives "1,234,567", -1234.5 "-1,234.5".
std::string formatNumber(double num, std::string_view prefix = "", std::string_view sufix = "",
                         std::string_view mileSeparator = ",");

}  // namespace NumberUtils
