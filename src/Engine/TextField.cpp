/*
 * Turns a string into a pixel image. render() walks the text twice, first to measure its columns
 * and lines, then to copy each glyph from the sheet as scaled blocks, and hands the finished
 * buffer to the image base with setPixels(). The constructor and both setters end in render(), the
 * setters only when the text or the format differs from the stored one.
 */
#include "Engine/TextField.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/BitmapCache.h"
#include "Utils/Text/Utf8.h"

namespace {

// The lettering of text fields: 7 x 8 cells from character 32 on, pure white.
constexpr const PictureAsset& kLettering = ResourcePool::ImgFontPressStart2PNoSpaceWhite;
constexpr int kFirstCharacter = 32;
// One blank row between lines, since the cells touch.
constexpr int kLineGap = 1;

}  // namespace

TextField::TextField(std::string_view text, TextFormat format) : text_(text), format_(format) { render(); }

void TextField::setText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  render();
}

void TextField::setDefaultFormat(const TextFormat& format) {
  if (format.color == format_.color && format.size == format_.size) return;
  format_ = format;
  render();
}

// Rounds to the nearest whole multiple of the cell height, but not below 1: with 8-pixel cells,
// size 14 gives 1.75 and so 2, size 3 gives 0.375 and so 1.
int TextField::scaleFor(double size) {
  return std::max(1, static_cast<int>(std::lround(size / kLettering.frameHeight)));
}

void TextField::render() {
  const auto sheet = MovieClipUtils::addBitmap(kLettering);
  const int scale = scaleFor(format_.size);
  const int cellW = kLettering.frameWidth, cellH = kLettering.frameHeight;
  const int glyphs = sheet->width() / cellW;

  // This pass sizes the buffer that the second one fills, so both must count alike: a newline
  // starts a line, any other character takes a column even without a glyph. "AB", newline, "CDE"
  // gives 3 columns and 2 lines; an empty text gives 0 and 0.
  int columns = 0, lines = text_.empty() ? 0 : 1, column = 0;
  for (std::size_t pos = 0; pos < text_.size();) {
    if (utf8::next(text_, pos) == U'\n') {
      ++lines, column = 0;
    } else {
      columns = std::max(columns, ++column);
    }
  }
  // The last line has no gap below it: two lines of 8-pixel cells at scale 2 have a pitch of 18
  // and a height of 2 * 18 - 2 = 34.
  const int pitch = (cellH + kLineGap) * scale;
  auto pixels = std::make_shared<platform::PixelBuffer>(columns * cellW * scale,
                                                        lines > 0 ? lines * pitch - kLineGap * scale : 0);
  int line = 0;
  column = 0;
  for (std::size_t pos = 0; pos < text_.size();) {
    const char32_t c = utf8::next(text_, pos);
    if (c == U'\n') {
      ++line, column = 0;
      continue;
    }
    // Signed, so a code below 32 gives a negative cell and fails the range test; its column stays
    // blank.
    const long cell = static_cast<long>(c) - kFirstCharacter;
    if (cell >= 0 && cell < glyphs) {
      // Each pixel of the cell becomes a scale-by-scale block, so it stays sharp.
      for (int gy = 0; gy < cellH; ++gy) {
        for (int gx = 0; gx < cellW; ++gx) {
          const std::uint32_t argb = sheet->pixel(static_cast<int>(cell) * cellW + gx, gy);
          if (argb >> 24 == 0) continue;
          pixels->fillRect({(column * cellW + gx) * scale, line * pitch + gy * scale, scale, scale}, argb);
        }
      }
    }
    ++column;
  }
  // The tint goes on this buffer once all glyphs are in, so the sheet keeps its own colour.
  pixels->applyColorTransform(platform::ColorTransform::solid(format_.color));
  setPixels(std::move(pixels));
}

namespace MovieClipUtils {

std::unique_ptr<TextField> createTextField(std::string_view text, std::uint32_t fontColor, double size) {
  return std::make_unique<TextField>(text, TextFormat{.color = fontColor, .size = size});
}

}  // namespace MovieClipUtils
