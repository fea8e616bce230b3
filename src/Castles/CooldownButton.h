#pragma once
// A button that runs its action and then blocks itself for its period times
// `cooldownMult`; the unit bar's training buttons are UnitCooldownButtons, which
// also carry the kind they train. Its owner updates it once a frame and sets
// `enabled` from whether the action can be taken.
#include <cstdint>
#include <functional>

#include "Castles/SweepButton.h"

class CooldownButton : public SweepButton {
 public:
  CooldownButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                 const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double cooldownTick,
                 double maskHeight, platform::Container* mcToAdd);

  double cooldownTick;
  double cooldownMult = 1;

 protected:
  // A callback that trains nothing still starts the cooldown.
  void accepted() override {
    if (const auto callback = callbackClicked) callback();
  }
  double cooldownPeriod() const override { return cooldownTick * cooldownMult; }
  double restTimer() const override { return 0; }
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
