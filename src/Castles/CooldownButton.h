#pragma once
// A button that runs its action and then blocks itself for its period times
// `cooldownMult`; the unit bar's training buttons are UnitCooldownButtons, which
// also carry the kind they train. Its owner updates it once a frame and sets
// `enabled` from whether the action can be taken.
//
// States: Ready -> (accepted click) Requested -> (next update: timer 0)
// CoolingDown -> (timer strictly past the period) Ready.
#include <cstdint>
#include <functional>

#include "Castles/SweepButton.h"

class CooldownButton : public SweepButton {
 public:
  enum class State : unsigned { Ready = 0, Requested = 1, CoolingDown = 2 };

  CooldownButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                 const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double cooldownTick,
                 double maskHeight, platform::Container* mcToAdd);

  void update() override;

  State state() const { return state_; }

  double cooldownTick;
  double cooldownMult = 1;

 protected:
  void accepted() override;

 private:
  State state_ = State::Ready;
};

class UnitCooldownButton : public CooldownButton {
 public:
  UnitCooldownButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                     const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double cooldownTick,
                     double maskHeight, platform::Container* mcToAdd, std::uint32_t unitID)
      : CooldownButton(mainMC, std::move(callback), image, cooldownImage, frameWidth, frameHeight, cooldownTick,
                       maskHeight, mcToAdd),
        unitID(unitID) {}

  std::uint32_t unitID;  // the UNIT_ id whose canBuild enables the button
};
