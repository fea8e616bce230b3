#pragma once
// The barrack, archery, stable and workshop: their levels unlock the unit
// kinds and their upgrade lines (the castle reads the level).
#include "Buildings/Building.h"

class UnitBuilding : public Building {
 public:
  using Building::Building;
};
