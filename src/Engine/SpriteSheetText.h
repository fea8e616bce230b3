#pragma once
// A fixed-size text box drawn from a bitmap font: a glyph sheet of one row of
// equal cells, where the character with code c has cell c - 32. The box is
// `cellNumber` cells wide and `rowNumber` rows high, with `rowSpace` pixels
// between rows. It takes no mouse input, so clicks reach what lies below.
//
// Text wraps anywhere when the next glyph would start past the right edge, and
// at a newline. Whatever falls outside the box is cut off; a character without
// a cell leaves its cell empty. An unchanged text is not redrawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/ResourcePool.h"
#include "Engine/SpriteBitmap.h"
#include "Platform/Color.h"
#include "Platform/Pixels.h"

class SpriteSheetText : public SpriteBitmap {
 public:
  static constexpr int ASCII_OFFSET = 32;
  static constexpr unsigned ALIGN_LEFT = 0;
  static constexpr unsigned ALIGN_CENTER = 1;
  static constexpr unsigned ALIGN_RIGHT = 2;

  explicit SpriteSheetText(platform::Container* mainMC, unsigned owner = NO_OWNER);

  // Makes an empty box for this glyph sheet. A cell size of 0 or less is the
  // whole sheet's; rows and row space are at least 1.
  void loadGraphicText(const PictureAsset& image, int cellNumber, unsigned align = ALIGN_LEFT, double offsetX = 0,
                       double offsetY = 0, int frameWidth = 0, int frameHeight = 0, int rowNumber = 1,
                       double rowSpace = 1);
  // A text box has no picture of its own.
  void loadGraphic(const PictureAsset&, double = 0, double = 0, int = 0, int = 0) override {}

  // Draws `text` in the alignment; the same text in the same alignment as last
  // time draws nothing. A text set without an alignment is drawn from the left.
  void setText(std::string_view text, unsigned align = ALIGN_LEFT);
  // Tints every glyph pixel from now on (the game's tints are solid colours);
  // none, or the tint already set, changes nothing.
  void setColor(const std::optional<platform::ColorTransform>& color);

  std::optional<std::string> currentText;  // none until the box first shows a text
  unsigned align = ALIGN_LEFT;             // of the last drawing
  int cellNumber = 0;
  int rowNumber = 1;
  double rowSpace = 1;
  std::optional<platform::ColorTransform> color;

 protected:
  std::shared_ptr<platform::PixelBuffer> frame;  // the box's own pixels
};
