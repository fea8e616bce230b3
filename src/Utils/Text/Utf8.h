#pragma once
// The game's texts are UTF-8, and every text box counts characters, not bytes:
// a typographic apostrophe takes one glyph cell like any other character.
#include <cstddef>
#include <string_view>

namespace utf8 {

// The bytes of the character that starts at `pos` (1 for a stray byte, so a
// damaged text still advances).
inline std::size_t length(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t n = 1;
  if (lead >= 0xF0) {
    n = 4;
  } else if (lead >= 0xE0) {
    n = 3;
  } else if (lead >= 0xC0) {
    n = 2;
  }
  return pos + n <= text.size() ? n : 1;
}

// The code point at `pos`; moves `pos` past it.
inline char32_t next(std::string_view text, std::size_t& pos) {
  const std::size_t n = length(text, pos);
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[pos + i])); };
  char32_t c = byte(0);
  if (n == 2) c = (c & 0x1F) << 6 | (byte(1) & 0x3F);
  if (n == 3) c = (c & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
  if (n == 4) c = (c & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
  pos += n;
  return c;
}

inline int count(std::string_view text) {
  int n = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += length(text, pos)) ++n;
  return n;
}

}  // namespace utf8
