/*
 * Ties a sweep button to one spell: the base class decides when a click counts and runs the
 * cooldown, and the click's effect here is the cast.
 */
#include "Castles/SpellButton.h"

#include "Engine/Defines.h"
#include "Spells/Spell.h"

SpellButton::SpellButton(platform::Container* mainMC, Spell& castSpell, const PictureAsset& image,
                         const PictureAsset& cooldownImage, int frameWidth, int frameHeight, double tick,
                         double maskHeight)
    : SweepButton(mainMC, nullptr, image, cooldownImage, frameWidth, frameHeight, tick, maskHeight, Defines::uiMCBack),
      cooldownTick(tick),
      spell(&castSpell) {}

// A cast that fails still starts the cooldown.
void SpellButton::accepted() {
  if (spell) spell->cast();
}

// With the pointer cleared, accepted() casts nothing.
void SpellButton::destroy() {
  spell = nullptr;
  SweepButton::destroy();
}
