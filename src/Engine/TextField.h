#pragma once
// A free text field for the few pictures that carry a "device-font" text (the
// cooldown numbers, the countdown skull): set in the game's own pure-white
// lettering, tinted flat to the field's colour, scaled by whole pixels to the
// nearest the requested size allows, and sized to its text from the left edge.
// It is an image, so a glow set on it surrounds the letters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Display.h"

struct TextFormat {
  std::uint32_t color = 0xFFFFFF;  // RGB
  double size = 14;                // pixels from the top of a capital to the foot of a descender
};

class TextField : public platform::Image {
 public:
  explicit TextField(std::string_view text = "", TextFormat format = {});

  const std::string& text() const { return text_; }
  // Draws the text anew in the default format; an unchanged text costs nothing.
  void setText(std::string_view text);
  void setDefaultFormat(const TextFormat& format);

  // The whole-pixel scale that a size gives the lettering.
  static int scaleFor(double size);

 private:
  void render();

  std::string text_;
  TextFormat format_;
};

namespace MovieClipUtils {

// A text field holding `text` at (0, 0), in that colour and size.
std::unique_ptr<TextField> createTextField(std::string_view text = "", std::uint32_t fontColor = 0xFFFFFF,
                                           double size = 14);

}  // namespace MovieClipUtils
