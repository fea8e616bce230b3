#pragma once
// A picture in memory: straight-alpha ARGB pixels that the game reads and writes
// (frames copied out of sheets, text boxes, tints). Its version changes with every
// write, so the renderer knows when its copy on the graphics side is stale.
//
// Our pictures are drawn in few colours, and the decoded sheets stay in memory for
// the whole run, so a decoded picture of at most 256 colours keeps one byte per
// pixel and a table of its colours: a quarter of the memory. Reading it is the
// same; the first write turns it into plain ARGB.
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
  std::uint32_t pixel(int x, int y) const {
    const auto i = static_cast<std::size_t>(y * width_ + x);
    return palette_.empty() ? pixels_[i] : palette_[indices_[i]];
  }
  // All the pixels as ARGB rows: the buffer's own when it holds them so, else
  // written out into `scratch`.
  const std::uint32_t* argb(std::vector<std::uint32_t>& scratch) const;
  // Whether it keeps a colour table, and the bytes its pixels take.
  bool indexed() const { return !palette_.empty(); }
  std::size_t bytes() const;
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
  // A new picture (of its own identity) of these pixels through `transform`,
  // kept as compactly as this one.
  PixelBuffer transformed(const ColorTransform& transform) const;

  // Decodes a PNG; nothing when the bytes are not one.
  static std::optional<PixelBuffer> decodePng(std::span<const std::byte> bytes);
  std::vector<std::uint8_t> encodePng() const;
  bool savePng(const std::string& path) const;

 private:
  void touch() { ++version_; }
  // Plain ARGB again, before a write.
  void unindex();

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;  // ARGB, when not indexed
  std::vector<std::uint8_t> indices_;  // when indexed, into palette_
  std::vector<std::uint32_t> palette_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

// `over` blended onto `under`, both straight-alpha ARGB.
std::uint32_t blendOver(std::uint32_t under, std::uint32_t over);
std::uint32_t transformPixel(std::uint32_t argb, const ColorTransform& t);

}  // namespace platform
