#pragma once
// A giant's foot stamps three times on the lane: the middle, then the band
// nearer the caster's castle, then the band nearer the opponent's. The bands
// overlap, so a unit standing in an overlap is stamped on twice.
#include <vector>

#include "Spells/TimelineSpell.h"

class BigFoot : public TimelineSpell {
 public:
  BigFoot(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // Opponents with x from `left` to `right` (bounds included) take DAMAGE_FLAT.
  void doEffect(std::vector<SpriteBasic*>* opponents, double left, double right);

 protected:
  static constexpr double DAMAGE_FLAT = 95;
  // The bands, in x, the same whichever side casts.
  static constexpr double AREA_LEFT_START = 145;
  static constexpr double AREA_LEFT_END = 363;
  static constexpr double AREA_CENTER_START = 290;
  static constexpr double AREA_CENTER_END = 509;
  static constexpr double AREA_RIGHT_START = 435;
  static constexpr double AREA_RIGHT_END = 650;
};
