/*
 * Builds, changes and converts pictures, which live in memory either as one ARGB word per pixel or
 * as byte indices into a colour table; an empty table marks the first form. Decoding tries the
 * indexed form first, and drawing into a picture expands it back before the first pixel changes.
 * Recolouring is the exception and keeps the form it finds. Writes that take effect raise the
 * version, while the id is drawn once at construction from a shared counter. Caches therefore need
 * both numbers to recognise a picture's state.
 */
#include "Platform/Pixels.h"

#include <algorithm>
#include <array>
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

// Atomic, so that buffers made on different threads still get different ids.
std::atomic<std::uint64_t> nextId{1};

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// Rounds to the nearest whole value, so 127.5 becomes 128. The range tests come first because
// converting an out-of-range float to an integer is undefined.
std::uint32_t clampByte(float v) {
  if (v <= 0) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint32_t>(v + 0.5f);
}

// The pixels as indices into a table of their colours; nothing when they have
// more than 256.
struct Indexed {
  std::vector<std::uint8_t> indices;
  std::vector<std::uint32_t> palette;
};
// Looks each colour up by hashing, stepping to the next slot on a collision. At most 256 of the
// 512 slots are ever taken, so the search always meets a free slot or the colour itself.
std::optional<Indexed> indexColours(std::span<const std::uint32_t> argb) {
  constexpr std::size_t kMostColours = 256;
  // An open table of twice the colours allowed; a colour's slot holds its index + 1.
  constexpr std::size_t kSlots = 2 * kMostColours;
  std::array<std::uint32_t, kSlots> colours{};
  // Sixteen bits, because index + 1 reaches 256. Zero marks a free slot, which lets colour 0 be
  // stored like the others.
  std::array<std::uint16_t, kSlots> slots{};
  Indexed out;
  out.indices.resize(argb.size());
  std::uint32_t last = 0;
  std::uint8_t lastIndex = 0;
  for (std::size_t i = 0; i < argb.size(); ++i) {
    // `last` starts at 0, so without the `i > 0` test a first pixel of colour 0 would pass for a
    // repeat and never enter the palette.
    const std::uint32_t p = argb[i];
    // Runs of one colour are the rule in pixel art.
    if (i > 0 && p == last) {
      out.indices[i] = lastIndex;
      continue;
    }
    // The product wraps at 32 bits; colour 1 lands in slot 316. The shift is tied to kSlots: a
    // table of another size needs another shift.
    std::size_t slot = (p * 2654435761u) >> 23;  // the top 9 bits: 0 to 511
    while (slots[slot] != 0 && colours[slot] != p) slot = (slot + 1) % kSlots;
    if (slots[slot] == 0) {
      // Reached at the 257th distinct colour, whose index would no longer fit in a byte.
      if (out.palette.size() == kMostColours) return std::nullopt;
      out.palette.push_back(p);
      colours[slot] = p;
      slots[slot] = static_cast<std::uint16_t>(out.palette.size());
    }
    last = p;
    lastIndex = static_cast<std::uint8_t>(slots[slot] - 1);
    out.indices[i] = lastIndex;
  }
  // A picture without pixels has no palette, and an empty palette already means "not indexed".
  if (out.palette.empty()) return std::nullopt;
  return out;
}

}  // namespace

// Weighs each colour by its share of the resulting alpha. Half-opaque red 0x80FF0000 over solid
// blue 0xFF0000FF gives outA255 = 128 * 255 + 255 * 127 = 65025, so alpha is 255, red 128 and blue
// 127: 0xFF80007F.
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
    // The sum is at most 255 * 65025, which fits in 32 bits. The division cuts the fraction off.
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

// Negative sizes count as 0. The pixel count reads width_ and height_, so those members must stay
// declared before pixels_.
PixelBuffer::PixelBuffer(int width, int height, std::uint32_t argb)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), argb),
      id_(nextId++) {}

std::size_t PixelBuffer::bytes() const {
  return pixels_.size() * sizeof(std::uint32_t) + indices_.size() + palette_.size() * sizeof(std::uint32_t);
}

// The result points into this buffer or into `scratch`, so it holds only until either changes. A
// plain buffer leaves `scratch` untouched, which callers must allow for.
const std::uint32_t* PixelBuffer::argb(std::vector<std::uint32_t>& scratch) const {
  if (!indexed()) return pixels_.data();
  scratch.resize(indices_.size());
  std::transform(indices_.begin(), indices_.end(), scratch.begin(), [this](std::uint8_t i) { return palette_[i]; });
  return scratch.data();
}

void PixelBuffer::unindex() {
  if (!indexed()) return;
  std::vector<std::uint32_t> pixels(indices_.size());
  std::transform(indices_.begin(), indices_.end(), pixels.begin(), [this](std::uint8_t i) { return palette_[i]; });
  pixels_ = std::move(pixels);
  // The table has to go along with the indices, since indexed() looks at the table alone.
  indices_ = {};
  palette_ = {};
}

void PixelBuffer::setPixel(int x, int y, std::uint32_t argb) {
  // A write outside the picture does nothing: the version stays and an indexed picture stays
  // indexed.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  unindex();
  pixels_[static_cast<std::size_t>(y * width_ + x)] = argb;
  touch();
}

void PixelBuffer::fillRect(IntRect rect, std::uint32_t argb) {
  // Clips to the picture: a rectangle at x = -5 with width 10 fills columns 0 to 4.
  const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
  const int x1 = std::min(width_, rect.x + rect.w), y1 = std::min(height_, rect.y + rect.h);
  unindex();
  for (int y = y0; y < y1; ++y) {
    std::fill_n(pixels_.begin() + y * width_ + x0, std::max(0, x1 - x0), argb);
  }
  touch();
}

void PixelBuffer::copyPixels(const PixelBuffer& source, IntRect from, int x, int y, bool mergeAlpha) {
  // Clip the source rectangle to the source, then the destination to this picture.
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  // The width must shrink before sx is reset. With sx = -2, w = 10 and x = 0, this leaves w = 8, x
  // = 2 and sx = 0.
  if (sx < 0) w += sx, x -= sx, sx = 0;
  if (sy < 0) h += sy, y -= sy, sy = 0;
  w = std::min(w, source.width_ - sx);
  h = std::min(h, source.height_ - sy);
  // Here the source start moves right by as much as the width shrinks, so the right edge found
  // above still lies inside the source.
  if (x < 0) w += x, sx -= x, x = 0;
  if (y < 0) h += y, sy -= y, y = 0;
  w = std::min(w, width_ - x);
  h = std::min(h, height_ - y);
  // Leaves before unindex() and touch(), so a copy that misses costs neither the compact form nor
  // a new upload.
  if (w <= 0 || h <= 0) return;
  // Must come before the source is examined: when a picture is copied onto itself, `source`
  // changes form here too.
  unindex();
  for (int row = 0; row < h; ++row) {
    const std::size_t from0 = static_cast<std::size_t>((sy + row) * source.width_ + sx);
    std::uint32_t* dst = pixels_.data() + (y + row) * width_ + x;
    if (source.indexed()) {
      const std::uint8_t* src = source.indices_.data() + from0;
      const std::uint32_t* colours = source.palette_.data();
      for (int i = 0; i < w; ++i) dst[i] = mergeAlpha ? blendOver(dst[i], colours[src[i]]) : colours[src[i]];
    } else if (mergeAlpha) {
      const std::uint32_t* src = source.pixels_.data() + from0;
      for (int i = 0; i < w; ++i) dst[i] = blendOver(dst[i], src[i]);
    } else {
      // memmove, because source and destination may be the same row of one picture and overlap.
      std::memmove(dst, source.pixels_.data() + from0, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    }
  }
  touch();
}

// An identity transform returns without a new version, so cached copies stay valid. Different
// table entries may end up as the same colour, which leaves the indices correct.
void PixelBuffer::applyColorTransform(const ColorTransform& transform) {
  if (transform.isIdentity()) return;
  // Each pixel is changed by its colour alone, so an indexed picture changes its table.
  for (std::uint32_t& p : indexed() ? palette_ : pixels_) p = transformPixel(p, transform);
  touch();
}

PixelBuffer PixelBuffer::transformed(const ColorTransform& transform) const {
  // Built fresh rather than copied from *this, because a copy would carry this buffer's id and
  // version and caches would take the two for one picture.
  PixelBuffer out(0, 0);
  out.width_ = width_;
  out.height_ = height_;
  out.pixels_ = pixels_;
  out.indices_ = indices_;
  out.palette_ = palette_;
  out.applyColorTransform(transform);
  return out;
}

std::optional<PixelBuffer> PixelBuffer::decodePng(std::span<const std::byte> bytes) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the loop below can count on four bytes
  // per pixel.
  stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  if (!rgba) return std::nullopt;
  // ARGB in place, then kept as indices when it can be, so that no second full
  // copy is ever made of a picture that ends up small.
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  auto* argb = reinterpret_cast<std::uint32_t*>(rgba);
  for (std::size_t i = 0; i < count; ++i) {
    const stbi_uc* p = rgba + i * 4;
    // All four bytes are read before the word over them is written, which makes the in-place
    // change possible. Bytes 10 20 30 FF (hex) become 0xFF102030.
    argb[i] = std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
  }
  // Starts at 0 x 0, so no full-size pixel array is allocated before the form is known.
  PixelBuffer out(0, 0);
  out.width_ = w;
  out.height_ = h;
  if (auto indexed = indexColours({argb, count})) {
    out.indices_ = std::move(indexed->indices);
    out.palette_ = std::move(indexed->palette);
  } else {
    out.pixels_.assign(argb, argb + count);
  }
  // Freed only now, because `argb` is the same memory and both branches read from it.
  stbi_image_free(rgba);
  return out;
}

std::vector<std::uint8_t> PixelBuffer::encodePng() const {
  std::vector<std::uint32_t> scratch;
  const std::uint32_t* pixels = argb(scratch);
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  std::vector<std::uint8_t> rgba(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    rgba[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  std::vector<std::uint8_t> png;
  // The callback appends what it is given, so the result does not depend on how many pieces the
  // encoder hands over.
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
  // A failed open also ends here as false, since writing to a stream in a failed state does
  // nothing.
  return static_cast<bool>(file);
}

}  // namespace platform
