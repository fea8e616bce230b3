#pragma once
// A spell that works in many small ticks instead of one blow: after its clip's
// entrance, the frames from frameStart + 1 to frameEnd are cut into ticks of
// ticksDivision frames each, named "0" upwards, and the spell's tick lands at
// the end of each one; the last tick ends where "leaving" begins. Frame
// frameStart itself belongs to no animation.
#include <functional>

#include "Spells/TimelineSpell.h"

class TickSpell : public TimelineSpell {
 public:
  struct Ticks {
    unsigned frameStart;
    unsigned frameEnd;
    double ticksDivision;  // frames per tick
    double tickRate;       // frames per second within a tick
    Shake shake;           // at every tick
  };

 protected:
  // `clip` gives the asset, the sound and the resting animation; its own
  // animations come after "entering", the ticks and "leaving". `tick` runs at
  // every tick's end, after tickCounter has counted it.
  TickSpell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton, const PictureAsset& iconMini,
            CharacterId characterID, bool powerMagic, EffectClip clip, const Ticks& ticks, std::function<void()> tick);

  const unsigned frameStart;
  const unsigned frameEnd;
  const unsigned frameSize;
  const double ticksDivision;
  const unsigned totalTicks;
  unsigned tickCounter = 0;  // ticks done in the running cast
};
