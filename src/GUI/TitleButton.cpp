/*
 * Builds the standard caption button and drives its late entrance. hideUntilFadeIn puts the
 * buttons in the state fadeIn starts from, hidden and at alpha 0; fadeIn then shows them and
 * tweens alpha to 1.
 */
#include "GUI/TitleButton.h"

#include <utility>

namespace {

constexpr int kButtonWidth = 182, kButtonHeight = 32;
// The cells alone take 11 * 7 * 2 = 154 of the button's 182 pixels, which leaves little room for a
// longer row.
constexpr int kCaptionCells = 11;
constexpr int kGlyphWidth = 7, kGlyphHeight = 8;
constexpr double kCaptionScale = 2;

}  // namespace

std::unique_ptr<SpriteHighlightTextButton> makeTitleButton(platform::Container* mainMC, platform::Container* layer,
                                                           std::string_view caption, std::function<void()> action) {
  auto button = std::make_unique<SpriteHighlightTextButton>(
      mainMC, std::move(action), ResourcePool::ImgUITitleButton, kButtonWidth, kButtonHeight, layer,
      ResourcePool::ImgFontPressStart2PNoSpaceWhite, kCaptionCells, 0, 0, kGlyphWidth, kGlyphHeight);
  button->init();
  button->setEnabled(true);
  // Scaled first, then placed, so the caption is centred on its button.
  button->setTextScale(kCaptionScale, kCaptionScale);
  button->setText(caption);
  button->setX(0);
  button->setY(0);
  return button;
}

void hideUntilFadeIn(std::initializer_list<SpriteHighlightTextButton*> buttons) {
  for (SpriteHighlightTextButton* button : buttons) {
    if (!button) continue;
    button->setVisible(false);
    button->setAlpha(0);
    button->setEnabled(false);
  }
}

void fadeIn(std::initializer_list<SpriteHighlightTextButton*> buttons, float seconds, std::function<void()> done) {
  for (SpriteHighlightTextButton* button : buttons) {
    // Null entries are skipped before `done` is handed out, so it goes to the first real button.
    // If every entry is null, it never runs.
    if (!button) continue;
    button->setVisible(true);
    // The first button takes `done` and leaves the others none.
    button->tweenTo(platform::kTweenAlpha, 1, seconds,
                    {.ease = platform::Ease::Linear, .onComplete = std::exchange(done, nullptr)});
  }
}
