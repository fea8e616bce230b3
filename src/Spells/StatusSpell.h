#pragma once
// A spell whose whole effect is a timed status (Iron Skin, Hermes Speed,
// Barbarialand, Freeze, Countdown of Doom): its clip enters, and in the frame
// in which the entrance ends every living unit of one side gets the status,
// which the unit then carries out and ends by itself.
#include <vector>

#include "Spells/TimelineSpell.h"

class StatusSpell : public TimelineSpell {
 public:
  // The side that gets the status, and the unit's operation for it.
  enum class Side { Caster, Opponents };
  using Operation = void (Unit::*)(bool);
  struct Status {
    const ClipAsset& clip;
    ESound SoundCollection::*sound;
    int enteringLast;  // "entering" is 0 to this, "leaving" the rest
    Side side;
    Operation operation;
    const char* idle = "standby";
  };

  // Switches the status on for every live unit of the list.
  void doEffect(std::vector<SpriteBasic*>* units);

 protected:
  StatusSpell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton, const PictureAsset& iconMini,
              CharacterId characterID, bool powerMagic, const Status& status);

 private:
  Operation operation_;
};
