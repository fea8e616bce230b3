#pragma once
// Clips for tests, parsed from text, drawing two small pictures: "dot", one
// 2 x 2 cell turning about its centre, and "strip", four 4 x 4 cells.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "Platform/ClipData.h"

namespace cliptest {

inline platform::ClipPicture picture(std::string_view name) {
  static const auto dot = std::make_shared<const platform::PixelBuffer>(2, 2, 0xFFFFFFFF);
  static const auto strip = std::make_shared<const platform::PixelBuffer>(16, 4, 0xFFFFFFFF);
  if (name == "dot") return {dot, 1, 1, 1, {}};
  if (name == "strip") return {strip, 4, 0, 0, {}};
  return {};
}

inline std::span<const std::byte> bytes(const std::string& text) {
  return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

inline platform::ClipParseResult tryParse(const std::string& json) { return platform::parseClip(bytes(json), picture); }

inline std::shared_ptr<const platform::ClipData> parse(const std::string& json) {
  const platform::ClipParseResult result = tryParse(json);
  EXPECT_EQ(result.error, "");
  return result.data;
}

}  // namespace cliptest
