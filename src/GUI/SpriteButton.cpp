/*
 * Turns mouse events on its sprite into a click sound, a callback and cursor changes. _enabled
 * gates clicks and the hand cursor; mouse-out brings back the arrow in either state. The
 * constructor defines both looks before setEnabled(true) plays one, and as the flag starts false
 * that call counts as a change.
 */
#include "GUI/SpriteButton.h"

#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Platform/Stage.h"

namespace {

constexpr double kClickSoundDelay = 0.01;

}  // namespace

SpriteButton::SpriteButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                           int frameWidth, int frameHeight)
    : SpriteBitmap(mainMC), callbackClicked(std::move(callback)) {
  loadGraphic(image, 0, 0, frameWidth, frameHeight);
  addAnimation("disabled", {0}, kLookFrameRate, true);
  addAnimation("enabled", {1}, kLookFrameRate, true);
  // The listeners hold `this`, so the button must stay in place while its sprite can send events.
  // They call virtual handlers, so an override in a subclass runs.
  sprite->on(platform::MouseEventType::Click, [this](const platform::MouseEvent& e) { onClickedHandler(e); });
  sprite->on(platform::MouseEventType::Over, [this](const platform::MouseEvent& e) { onOverHandler(e); });
  sprite->on(platform::MouseEventType::Out, [this](const platform::MouseEvent& e) { onOutHandler(e); });
  setEnabled(true);
}

void SpriteButton::destroy() {
  // Goes first, while the sprite is still there, so that an enabled button gives the arrow cursor
  // back.
  setEnabled(false);
  callbackClicked = nullptr;
  SpriteBitmap::destroy();  // the listeners go with the container
}

void SpriteButton::onClickedHandler(const platform::MouseEvent&) {
  if (!_enabled) return;
  if (Defines::sc) Defines::sc->play(Defines::sc->buttonClick, kClickSoundDelay);
  // A callback may switch screens and so destroy this button: call a copy.
  if (const auto callback = callbackClicked) callback();
}

void SpriteButton::onOverHandler(const platform::MouseEvent&) {
  if (_enabled) Defines::showCursor(platform::Cursor::Hand);
}

void SpriteButton::onOutHandler(const platform::MouseEvent&) { Defines::showCursor(platform::Cursor::Arrow); }

void SpriteButton::setEnabled(bool value) {
  if (value == _enabled) return;
  _enabled = value;
  if (!sprite) return;
  if (value) {
    play("enabled");
  } else {
    play("disabled");
    // Disabling a button under a resting pointer involves no mouse movement, so the handler is
    // called with a made-up event; otherwise the hand would stay.
    onOutHandler({platform::MouseEventType::Out, sprite.get(), sprite.get(), {}});
  }
}
