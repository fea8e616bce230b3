#pragma once
// A picture that carries a free text field over it (see Engine/TextField.h):
// the speech balloon and its pointers show only the picture, the countdown
// skull a number in dark red with a white glow.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/SpriteBitmap.h"
#include "Engine/TextField.h"

class SpriteText : public SpriteBitmap {
 public:
  explicit SpriteText(platform::Container* mainMC) : SpriteBitmap(mainMC) {}

  // The picture, then an empty white field of size 14 over it at (0, 0).
  void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                   int frameHeight = 0) override;
  // The field's format and text, at this offset from the anchor.
  void textSettings(std::string_view text = "", std::uint32_t fontColor = 0xFFFFFF, double size = 14,
                    double textOffsetX = 0, double textOffsetY = 0);
  void setText(std::string_view text = "");
  void setVisible(bool value) override;
  void destroy() override;

  std::unique_ptr<TextField> textField;  // null until loadGraphic()
};
