/*
 * Builds the button on SweepButton and keeps its period in cooldownTick, which cooldownPeriod()
 * multiplies by cooldownMult when the base asks for it.
 */
#include "Castles/CooldownButton.h"

CooldownButton::CooldownButton(platform::Container* mainMC, std::function<void()> callback, const PictureAsset& image,
                               const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double tick,
                               double maskHeight, platform::Container* mcToAdd)
    : SweepButton(mainMC, std::move(callback), image, cooldownImage, frameWidth, frameHeight, 0, maskHeight, mcToAdd),
      cooldownTick(tick) {}
