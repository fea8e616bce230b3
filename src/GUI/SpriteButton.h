#pragma once
// A picture button drawn from a frame strip: frame 0 is the disabled look and
// frame 1 the enabled one. A click (press and release on the button) while
// enabled plays the click sound and calls the callback; the hand cursor shows
// while the pointer is over an enabled button. Looks change at the owner's next
// update(), like every animation. The owner puts the button's container on a
// layer.
#include <functional>

#include "Engine/ResourcePool.h"
#include "Engine/SpriteBitmap.h"
#include "Platform/Display.h"

class SpriteButton : public SpriteBitmap {
 public:
  SpriteButton(platform::Container* mainMC, std::function<void()> callbackClicked, const PictureAsset& image,
               int frameWidth, int frameHeight);

  // Disables the button and lets go of the callback, then releases the sprite.
  void destroy() override;

  // While enabled: the click sound 0.01 s later and the callback at once.
  virtual void onClickedHandler(const platform::MouseEvent& event);
  virtual void onOverHandler(const platform::MouseEvent& event);
  virtual void onOutHandler(const platform::MouseEvent& event);

  bool enabled() const { return _enabled; }
  // Switches the look; disabling also drops the hand cursor. Setting the value
  // the button has changes nothing.
  void setEnabled(bool value);

 protected:
  // Each look is a one-frame looping animation at this rate.
  static constexpr double kLookFrameRate = 60;

  bool _enabled = false;
  std::function<void()> callbackClicked;
};
