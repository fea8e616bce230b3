#pragma once
// A black hole opens near the middle of the field and pulls in every unit of
// either side within reach, 120 times over; a unit that ends a pull inside it
// is gone at once, with no loot and no grave to rise from.
#include <vector>

#include "Spells/TickSpell.h"

class BlackHole : public TickSpell {
 public:
  BlackHole(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic);

  // One pull on the list's live units within the band: a
  // 1/unitEasingDivision of the way to the centre, and those then in the hole
  // are destroyed.
  void doEffect(std::vector<SpriteBasic*>* units);

 protected:
  // In battlefield pixels, bounds included, the same whichever side casts.
  static constexpr double AREA_CENTER_START = 240;
  static constexpr double AREA_CENTER_END = 560;
  static constexpr double AREA_DEATH_START_X = 381;
  static constexpr double AREA_DEATH_START_Y = 241;
  static constexpr double AREA_DEATH_END_X = 431;
  static constexpr double AREA_DEATH_END_Y = 290;
  static constexpr double centerPointX = (AREA_DEATH_START_X + AREA_DEATH_END_X) / 2;
  static constexpr double centerPointY = (AREA_DEATH_START_Y + AREA_DEATH_END_Y) / 2;
  static constexpr double unitEasingDivision = 4;
};
