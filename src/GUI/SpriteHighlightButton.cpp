/*
 * Adds a third look, frame 2, for an enabled button under the pointer. Its Over and Out listeners
 * only switch the look; the base class's handle the cursor.
 */
#include "GUI/SpriteHighlightButton.h"

SpriteHighlightButton::SpriteHighlightButton(platform::Container* mainMC, std::function<void()> callbackClicked,
                                             const PictureAsset& image, int frameWidth, int frameHeight)
    : SpriteButton(mainMC, std::move(callbackClicked), image, frameWidth, frameHeight) {
  addAnimation("onFocus", {2}, kLookFrameRate, true);
  // After the button's own listeners, so these run second.
  sprite->on(platform::MouseEventType::Over, [this](const platform::MouseEvent& e) { onMouseOverHandler(e); });
  sprite->on(platform::MouseEventType::Out, [this](const platform::MouseEvent& e) { onMouseOutHandler(e); });
}

void SpriteHighlightButton::onMouseOverHandler(const platform::MouseEvent&) {
  // A look already playing is not started again.
  if (_enabled && (!currentAnimation || currentAnimation->name != "onFocus")) play("onFocus");
}

void SpriteHighlightButton::onMouseOutHandler(const platform::MouseEvent&) {
  // Without the _enabled test, leaving a disabled button would bring back its enabled look.
  if (_enabled && (!currentAnimation || currentAnimation->name != "enabled")) play("enabled");
}
