/*
 * Sizes and places one line of scaled pixel text, tints it, and ties the speed of the global
 * tweens to the mouse button. The constructor fixes the box and show then swaps text and tint
 * without moving it. followMouse and endScene are static and need no instance.
 */
#include "GameStates/SpeedUpHint.h"

#include "Engine/Defines.h"
#include "Platform/Color.h"

namespace {

constexpr int kCells = 23;
constexpr int kGlyphWidth = 7, kGlyphHeight = 8;
constexpr double kScale = 2;
constexpr double kBottomMargin = 8;

}  // namespace

SpeedUpHint::SpeedUpHint(platform::Container* mainMC, std::string_view firstText, std::uint32_t tint)
    : SpriteSheetText(mainMC) {
  init();
  loadGraphicText(ResourcePool::ImgFontPressStart2PNoSpaceWhite, kCells, ALIGN_RIGHT, 0, 0, kGlyphWidth, kGlyphHeight);
  setScaleX(kScale);
  setScaleY(kScale);
  // The box is placed once, for its first text; a later text ends at the same edge.
  const double glyph = kGlyphWidth * kScale;
  setX(Defines::stageWidth - glyph * (static_cast<double>(firstText.size()) + 2));
  setY(Defines::stageHeight - (kGlyphHeight * kScale + kBottomMargin));
  show(firstText, tint);
}

void SpeedUpHint::show(std::string_view text, std::uint32_t tint) {
  setColor(platform::ColorTransform::solid(tint));
  setText(text, ALIGN_RIGHT);
}

void SpeedUpHint::followMouse() {
  auto& tweens = platform::Tweens::global();
  const float scale = Defines::mouseClicked ? FAST_TIME_SCALE : 1;
  // A held button sets 16 once and its release sets 1 once; frames between leave the tweens alone.
  if (tweens.timeScale() != scale) tweens.setTimeScale(scale);
}

void SpeedUpHint::endScene() {
  platform::Tweens::global().setTimeScale(1);
  Defines::killAllTweens(false);
}
