#pragma once
// The player's button of one hero spell: a click while enabled and ready casts
// the spell and starts its cooldown, whether the cast took or not. The enemy's
// Null Magic locks it for a length the castle sets; a lock replaces a running
// cooldown, and once it ends the spell can be cast at once.
//
// States: Ready -> (click) Requested -> CoolingDown -> Ready, and from any state
// (nullSpellCooldown) LockRequested -> Locked -> Ready. A requested phase starts
// its timer at the next update, so the sweep moves from the one after.
#include "Castles/SweepButton.h"

class Spell;

class SpellButton : public SweepButton {
 public:
  enum class State : unsigned { Ready = 0, Requested = 1, CoolingDown = 2, LockRequested = 3, Locked = 4 };

  // The spell's button picture with the overlay, on the battle's lower interface layer.
  SpellButton(platform::Container* mainMC, Spell& spell, const PictureAsset& image, const PictureAsset& cooldownImage,
              int frameWidth, int frameHeight, double cooldownTick, double maskHeight);

  void update() override;
  // Locks the button for cooldownNullSpellTick seconds.
  void nullSpellCooldown();
  // The button leaves its spell to the castle.
  void destroy() override;

  State state() const { return state_; }

  double cooldownTick;               // a cooldown's length; the tutorial shortens it
  double cooldownNullSpellTick = 0;  // the running lock's length; 0 ends it
  Spell* spell;

 protected:
  void accepted() override;

 private:
  State state_ = State::Ready;
};
