#pragma once
// The player's button of one hero spell: a click while enabled and ready casts
// the spell and starts its cooldown, whether the cast took or not. The enemy's
// Null Magic locks it for a length the castle sets; a lock replaces a running
// cooldown, and once it ends the spell can be cast at once.
#include "Castles/SweepButton.h"

class Spell;

class SpellButton : public SweepButton {
 public:
  // The spell's button picture with the overlay, on the battle's lower interface layer.
  SpellButton(platform::Container* mainMC, Spell& spell, const PictureAsset& image, const PictureAsset& cooldownImage,
              int frameWidth, int frameHeight, double cooldownTick, double maskHeight);

  // Locks the button for cooldownNullSpellTick seconds.
  void nullSpellCooldown() { requestLock(); }
  // The button leaves its spell to the castle.
  void destroy() override;

  double cooldownTick;               // a cooldown's length; the tutorial shortens it
  double cooldownNullSpellTick = 0;  // the running lock's length; 0 ends it
  Spell* spell;

 protected:
  void accepted() override;
  double cooldownPeriod() const override { return cooldownTick; }
  double lockPeriod() const override { return cooldownNullSpellTick; }
  double restTimer() const override { return cooldownTick; }
};
