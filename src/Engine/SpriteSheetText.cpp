/*
 * Writes text by copying glyph cells from a sheet into a pixel buffer of its own, which the
 * container shows as the picture. loadGraphicText() comes first, as it fixes the cell size, the
 * rows and the buffer; setText() then redraws that buffer in place when the text or alignment
 * changes. The tint is remembered and applied again after each redraw.
 */
#include "Engine/SpriteSheetText.h"

#include <algorithm>
#include <cmath>

#include "Engine/BitmapCache.h"
#include "Platform/Services.h"
#include "Utils/Text/Utf8.h"

SpriteSheetText::SpriteSheetText(platform::Container* mainMC, unsigned owner) : SpriteBitmap(mainMC, owner) {
  sprite->setMouseEnabled(false);
  sprite->setMouseChildren(false);
}

void SpriteSheetText::loadGraphicText(const PictureAsset& image, int cells, unsigned alignment, double offsetX,
                                      double offsetY, int frameWidth, int frameHeight, int rows, double space) {
  cellNumber = cells;
  rowNumber = std::max(1, rows);
  rowSpace = std::max(1.0, space);
  spriteSheet = MovieClipUtils::addBitmap(image);
  const int cellWidth = frameWidth > 0 ? frameWidth : spriteSheet->width();
  const int cellHeight = frameHeight > 0 ? frameHeight : spriteSheet->height();
  setFrameSize(cellWidth, cellHeight);
  // Gaps lie only between rows: three rows of 16 with a space of 2 need 48 + 4 = 52.
  const double boxHeight = cellHeight * rowNumber + (rowNumber - 1) * rowSpace;
  frame = std::make_shared<platform::PixelBuffer>(cellWidth * std::max(0, cells), static_cast<int>(boxHeight));
  showPicture(frame, std::nullopt, offsetX, offsetY);
  align = alignment;
  setText("", alignment);
}

void SpriteSheetText::setText(std::string_view text, unsigned alignment) {
  if (currentText && text == *currentText && alignment == align) return;
  align = alignment;
  currentText = std::string(text);
  if (!frame || !spriteSheet) return;

  frame->fill(0);
  const int w = frameWidth();
  const int n = utf8::count(text);
  double startX = 0;
  switch (alignment) {
    case ALIGN_LEFT:
      break;
    case ALIGN_CENTER:
      // In 10 cells of width 8, a text of 4 characters starts at 8 * 6 / 2 = 24.
      startX = w * (cellNumber - n) / 2.0;
      break;
    case ALIGN_RIGHT:
      startX = w * (cellNumber - n);
      break;
    default:
      platform::log("Error: ALINEAMIENTO NO ENCONTRADO.");
  }
  const double rowPitch = frameHeight() + rowSpace;
  const int glyphs = spriteSheet->width() / std::max(1, w);
  double rowY = 0;
  int column = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = utf8::next(text, pos);
    if (c == U'\n') {
      rowY += rowPitch, column = 0;
      continue;
    }
    double glyphX = startX + column * w;
    // Wraps at the buffer's right edge: left-aligned in 10 cells of width 8, the eleventh
    // character would start at 80 and moves to the next row.
    if (glyphX >= frame->width()) {
      rowY += rowPitch, column = 0;
      glyphX = startX;
    }
    const long cell = static_cast<long>(c) - ASCII_OFFSET;
    // A character without a cell in the sheet draws nothing but still takes up a column.
    if (cell >= 0 && cell < glyphs) {
      frame->copyPixels(*spriteSheet, {static_cast<int>(cell) * w, 0, w, spriteSheet->height()},
                        static_cast<int>(std::floor(glyphX)), static_cast<int>(rowY));
    }
    ++column;
  }
  // The glyphs were just copied in the sheet's own colours, so the tint has to be applied anew.
  if (color) frame->applyColorTransform(*color);
}

void SpriteSheetText::setColor(const std::optional<platform::ColorTransform>& tint) {
  if (!tint || tint == color) return;
  color = tint;
  if (frame) frame->applyColorTransform(*color);
}
