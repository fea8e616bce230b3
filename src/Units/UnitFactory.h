#pragma once
// Training by unit id: takes a free unit of the kind from the side's pool, or
// has the pool make one, which then joins the battlefield layer, the battle
// list, the side's list and the depth sort for good. The unit is handed out as
// it is; the castle writes its population, init()s it, places it and orders it.
#include "Engine/GenericPooler.h"
#include "Platform/Color.h"
#include "Units/Unit.h"

// Null for an id that names no kind (UNIT_CATAPULT and anything else).
Unit* recycleUnit(GenericPooler& pool, unsigned unitId, platform::Container* mainMC, unsigned owner,
                  const platform::ColorTransform& clothesColor);
