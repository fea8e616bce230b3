#include "Platform/Pixels.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {
namespace {

std::atomic<std::uint64_t> nextId{1};

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

std::uint32_t clampByte(float v) {
  if (v <= 0) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint32_t>(v + 0.5f);
}

}  // namespace

std::uint32_t blendOver(std::uint32_t under, std::uint32_t over) {
  const std::uint32_t oa = channel(over, 24);
  if (oa == 255) return over;
  if (oa == 0) return under;
  const std::uint32_t ua = channel(under, 24);
  // out alpha = oa + ua * (1 - oa), in units of 255*255
  const std::uint32_t outA255 = oa * 255 + ua * (255 - oa);
  if (outA255 == 0) return 0;
  std::uint32_t result = ((outA255 + 127) / 255) << 24;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t c = (channel(over, shift) * oa * 255 + channel(under, shift) * ua * (255 - oa)) / outA255;
    result |= std::min<std::uint32_t>(c, 255) << shift;
  }
  return result;
}

std::uint32_t transformPixel(std::uint32_t argb, const ColorTransform& t) {
  const float a = static_cast<float>(channel(argb, 24)) * t.alphaMultiplier + t.alphaOffset;
  const float r = static_cast<float>(channel(argb, 16)) * t.redMultiplier + t.redOffset;
  const float g = static_cast<float>(channel(argb, 8)) * t.greenMultiplier + t.greenOffset;
  const float b = static_cast<float>(channel(argb, 0)) * t.blueMultiplier + t.blueOffset;
  return clampByte(a) << 24 | clampByte(r) << 16 | clampByte(g) << 8 | clampByte(b);
}

PixelBuffer::PixelBuffer(int width, int height, std::uint32_t argb)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), argb),
      id_(nextId++) {}

void PixelBuffer::setPixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y * width_ + x)] = argb;
  touch();
}

void PixelBuffer::fillRect(IntRect rect, std::uint32_t argb) {
  const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
  const int x1 = std::min(width_, rect.x + rect.w), y1 = std::min(height_, rect.y + rect.h);
  for (int y = y0; y < y1; ++y) {
    std::fill_n(pixels_.begin() + y * width_ + x0, std::max(0, x1 - x0), argb);
  }
  touch();
}

void PixelBuffer::copyPixels(const PixelBuffer& source, IntRect from, int x, int y, bool mergeAlpha) {
  // Clip the source rectangle to the source, then the destination to this picture.
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  if (sx < 0) w += sx, x -= sx, sx = 0;
  if (sy < 0) h += sy, y -= sy, sy = 0;
  w = std::min(w, source.width_ - sx);
  h = std::min(h, source.height_ - sy);
  if (x < 0) w += x, sx -= x, x = 0;
  if (y < 0) h += y, sy -= y, y = 0;
  w = std::min(w, width_ - x);
  h = std::min(h, height_ - y);
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* src = source.pixels_.data() + (sy + row) * source.width_ + sx;
    std::uint32_t* dst = pixels_.data() + (y + row) * width_ + x;
    if (mergeAlpha) {
      for (int i = 0; i < w; ++i) dst[i] = blendOver(dst[i], src[i]);
    } else {
      std::memmove(dst, src, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    }
  }
  touch();
}

void PixelBuffer::applyColorTransform(const ColorTransform& transform) {
  if (transform.isIdentity()) return;
  for (std::uint32_t& p : pixels_) p = transformPixel(p, transform);
  touch();
}

std::optional<PixelBuffer> PixelBuffer::decodePng(std::span<const std::byte> bytes) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!rgba) return std::nullopt;
  PixelBuffer out(w, h);
  for (std::size_t i = 0; i < out.pixels_.size(); ++i) {
    const stbi_uc* p = rgba + i * 4;
    out.pixels_[i] = std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
  }
  stbi_image_free(rgba);
  return out;
}

std::vector<std::uint8_t> PixelBuffer::encodePng() const {
  std::vector<std::uint8_t> rgba(pixels_.size() * 4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const std::uint32_t p = pixels_[i];
    rgba[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
      },
      &png, width_, height_, 4, rgba.data(), width_ * 4);
  return png;
}

bool PixelBuffer::savePng(const std::string& path) const {
  const std::vector<std::uint8_t> png = encodePng();
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

}  // namespace platform
