#include "Utils/Math/NumberUtils.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace NumberUtils {
namespace {

// The shortest text that reads back as the same number, the way the game's
// numbers have always printed: no point for whole numbers below 1e21.
std::string decimalText(double num) {
  if (std::isnan(num)) return "NaN";
  if (std::isinf(num)) return num < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  if (num == std::trunc(num) && std::fabs(num) < 1e21) {
    std::snprintf(buffer, sizeof buffer, "%.0f", num);
    return buffer[0] == '-' && buffer[1] == '0' && buffer[2] == '\0' ? "0" : buffer;
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, num);
    if (std::strtod(buffer, nullptr) == num) break;
  }
  return buffer;
}

std::string twoDigits(double value) {
  const auto n = static_cast<long long>(value);
  std::string digits = n < 10 ? "0" : "";
  digits += std::to_string(n);
  return digits;
}

}  // namespace

std::string formatNumber(double num, std::string_view prefix, std::string_view sufix, std::string_view mileSeparator) {
  const std::string text = decimalText(num);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  // Group the first run of digits (the sign and an exponent stay as they are).
  std::size_t first = 0;
  while (first < whole.size() && !std::isdigit(static_cast<unsigned char>(whole[first]))) ++first;
  std::size_t end = first;
  while (end < whole.size() && std::isdigit(static_cast<unsigned char>(whole[end]))) ++end;
  for (std::size_t cut = end; cut >= first + 4; cut -= 3) whole.insert(cut - 3, mileSeparator);

  std::string out(prefix);
  out += whole;
  if (point != std::string::npos) out += text.substr(point);
  out += sufix;
  return out;
}

double roundHalfUp(double value) { return std::floor(value + 0.5); }

std::string clockText(double seconds) {
  const double whole = std::floor(seconds);
  return twoDigits(std::floor(seconds / 60)) + ":" + twoDigits(std::fmod(whole, 60)) + ":" +
         twoDigits(std::floor((seconds - whole) * 100));
}

}  // namespace NumberUtils
