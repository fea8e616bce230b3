#pragma once
// The common part of the player's cooldown buttons: a button that blocks itself
// for a while after an accepted click and shows the remaining time as an overlay
// of the button's size sliding down out of a fixed window over the button, so
// the button is uncovered from the top. The button's picture, the overlay and
// the window lie in `mcToAdd` in that order; moving the button moves both.
//
// The sweep reads its period afresh at every update, so a period changed by the
// owner takes effect on a running phase at once.
#include <functional>

#include "Engine/ResourcePool.h"
#include "GUI/SpriteButton.h"

class SweepButton : public SpriteButton {
 public:
  // Replaces the widget's click: no sound, and only while enabled and not
  // cooling down (see accepted()).
  void onClickedHandler(const platform::MouseEvent& event) override;

  void setX(double value) override;
  void setY(double value) override;
  // The overlay and the window, then the button. A second call does nothing.
  void destroy() override;

  bool onCooldown() const { return _onCooldown; }

  SpriteBitmap cooldownSprite;  // the overlay; never takes the mouse
  SpriteBitmap mask;            // the window; never drawn
  double maskHeight;
  double cooldownTimer;
  platform::Container* mcToAdd;

 protected:
  SweepButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
              const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double cooldownTimer,
              double maskHeight, platform::Container* mcToAdd);

  // What an accepted click does before the cooldown starts.
  virtual void accepted() = 0;
  // The cooldown or lock begins: clicks are ignored, the overlay covers the button.
  void block();
  // One sweep step of a phase of `period` seconds; true when the phase ended,
  // leaving the timer at `restTimer`. A period of 0 or less ends at once.
  bool sweep(double period, double restTimer);

  bool _onCooldown = false;
};
