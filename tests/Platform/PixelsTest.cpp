// A decoded picture of few colours is kept as indices into its colours; whatever
// is done with it must give the same pixels as the plain ARGB picture.
#include "Platform/Pixels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using platform::ColorTransform;
using platform::PixelBuffer;

// A picture with `colours` different pixels (at most 8 x 40), some see-through.
PixelBuffer painted(int colours) {
  PixelBuffer p(8, 40);
  for (int i = 0; i < 8 * 40; ++i) {
    const int c = i % colours;
    const std::uint32_t alpha = c % 3 == 0 ? 0x80 : 0xFF;
    p.setPixel(i % 8, i / 8, alpha << 24 | static_cast<std::uint32_t>((c >> 8) << 16 | 0x4000 | (c & 0xFF)));
  }
  return p;
}

PixelBuffer decoded(const PixelBuffer& p) {
  const std::vector<std::uint8_t> png = p.encodePng();
  return *PixelBuffer::decodePng({reinterpret_cast<const std::byte*>(png.data()), png.size()});
}

void expectSamePixels(const PixelBuffer& a, const PixelBuffer& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
  }
}

TEST(Pixels, DecodedPicturesOfFewColoursTakeAByteAPixel) {
  const PixelBuffer few = painted(256), many = painted(257);
  const PixelBuffer smallFew = decoded(few), smallMany = decoded(many);
  EXPECT_TRUE(smallFew.indexed());
  EXPECT_EQ(smallFew.bytes(), 8u * 40u + 256u * 4u);
  expectSamePixels(smallFew, few);
  EXPECT_FALSE(smallMany.indexed());
  expectSamePixels(smallMany, many);
  std::vector<std::uint32_t> scratch;
  const std::uint32_t* rows = smallFew.argb(scratch);
  EXPECT_EQ(rows[8 * 3 + 5], few.pixel(5, 3));
}

TEST(Pixels, AnIndexedPictureReadsAndChangesLikeAPlainOne) {
  const PixelBuffer plain = painted(40), indexed = decoded(plain);
  ASSERT_TRUE(indexed.indexed());
  // Copied from, replacing and blending, into a picture with something in it already.
  for (const bool merge : {false, true}) {
    PixelBuffer fromPlain(10, 10, 0xFF204060), fromIndexed(10, 10, 0xFF204060);
    fromPlain.copyPixels(plain, {2, 5, 6, 9}, 3, -1, merge);
    fromIndexed.copyPixels(indexed, {2, 5, 6, 9}, 3, -1, merge);
    expectSamePixels(fromIndexed, fromPlain);
  }
  // Tinted, in place and as a new picture of its own.
  const ColorTransform tint = ColorTransform::solid(0x3366CC);
  PixelBuffer tintedPlain = plain, tintedIndexed = indexed;
  tintedPlain.applyColorTransform(tint);
  tintedIndexed.applyColorTransform(tint);
  EXPECT_TRUE(tintedIndexed.indexed());
  expectSamePixels(tintedIndexed, tintedPlain);
  const PixelBuffer copy = indexed.transformed(tint);
  EXPECT_NE(copy.id(), indexed.id());
  EXPECT_TRUE(copy.indexed());
  expectSamePixels(copy, tintedPlain);
  expectSamePixels(indexed, plain);  // the original is untouched
  // Written to: plain ARGB from then on, with every other pixel kept.
  PixelBuffer written = indexed, expected = plain;
  const auto version = written.version();
  written.setPixel(1, 1, 0xFFABCDEF);
  expected.setPixel(1, 1, 0xFFABCDEF);
  written.fillRect({4, 30, 10, 3}, 0x11223344);
  expected.fillRect({4, 30, 10, 3}, 0x11223344);
  EXPECT_FALSE(written.indexed());
  EXPECT_GT(written.version(), version);
  expectSamePixels(written, expected);
}

}  // namespace
