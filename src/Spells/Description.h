#pragma once
// Help texts are rows of the spell card's 34 cells, padded by hand and joined
// without separators; the figures in them come from the spells' own numbers.
#include <cmath>
#include <string>

namespace spells {

// A figure as a help text shows it: the nearest whole number.
inline std::string whole(double value) { return std::to_string(std::llround(value)); }

}  // namespace spells
