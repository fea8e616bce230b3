#pragma once
// The common part of the player's cooldown buttons: a button that blocks itself
// for a while after an accepted click and shows the remaining time as an overlay
// of the button's size sliding down out of a fixed window over the button, so
// the button is uncovered from the top. The button's picture, the overlay and
// the window lie in `mcToAdd` in that order; moving the button moves both.
//
// States: Ready -> (accepted click) Requested -> (next update: timer 0)
// CoolingDown -> (timer strictly past the period) Ready; and, for a button that
// can be locked, from any state LockRequested -> Locked -> Ready. The period is
// read afresh at every update, so one changed by the owner takes effect on a
// running phase at once.
#include <functional>

#include "Engine/ResourcePool.h"
#include "GUI/SpriteButton.h"

class SweepButton : public SpriteButton {
 public:
  enum class State : unsigned { Ready = 0, Requested = 1, CoolingDown = 2, LockRequested = 3, Locked = 4 };

  // Replaces the widget's click: no sound, and only while enabled and not
  // cooling down (see accepted()).
  void onClickedHandler(const platform::MouseEvent& event) override;
  // The button's look, the overlay's, then one step of the states.
  void update() override;

  void setX(double value) override;
  void setY(double value) override;
  // The overlay and the window, then the button. A second call does nothing.
  void destroy() override;

  bool onCooldown() const { return _onCooldown; }
  State state() const { return state_; }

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
  virtual double cooldownPeriod() const = 0;
  virtual double lockPeriod() const { return 0; }
  // What the timer reads once a phase has ended.
  virtual double restTimer() const = 0;
  // Blocks the button for a lock, from whatever it was doing.
  void requestLock();

  bool _onCooldown = false;

 private:
  void block();
  // One step of a phase of `period` seconds; true when the phase ended. A
  // period of 0 or less ends at once.
  bool sweep(double period);

  State state_ = State::Ready;
};
