#pragma once
// A picture in memory: straight-alpha ARGB pixels that the game reads and writes
// (frames copied out of sheets, text boxes, tints). Its version changes with every
// write, so the renderer knows when its copy on the graphics side is stale.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Color.h"

namespace platform {

struct IntRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

class PixelBuffer {
 public:
  PixelBuffer(int width, int height, std::uint32_t argb = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const std::uint32_t* data() const { return pixels_.data(); }
  // Identifies this buffer, and this state of it, for caches.
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  void setPixel(int x, int y, std::uint32_t argb);
  void fill(std::uint32_t argb) { fillRect({0, 0, width_, height_}, argb); }
  void fillRect(IntRect rect, std::uint32_t argb);
  // Copies `from` of `source` to (x, y), replacing the pixels there, or blending
  // over them when `mergeAlpha`. Whatever falls outside either picture is skipped.
  void copyPixels(const PixelBuffer& source, IntRect from, int x, int y, bool mergeAlpha = false);
  void applyColorTransform(const ColorTransform& transform);

  // Decodes a PNG; nothing when the bytes are not one.
  static std::optional<PixelBuffer> decodePng(std::span<const std::byte> bytes);
  std::vector<std::uint8_t> encodePng() const;
  bool savePng(const std::string& path) const;

 private:
  void touch() { ++version_; }

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

// `over` blended onto `under`, both straight-alpha ARGB.
std::uint32_t blendOver(std::uint32_t under, std::uint32_t over);
std::uint32_t transformPixel(std::uint32_t argb, const ColorTransform& t);

}  // namespace platform
