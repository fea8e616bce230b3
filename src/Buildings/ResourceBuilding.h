#pragma once
// A farm, lumbermill or foundry: every resourceTick seconds of its level it
// yields resourceQuantity to the castle's stock (the castle counts the time).
#include "Buildings/Building.h"

class ResourceBuilding : public Building {
 public:
  ResourceBuilding(platform::Container* mainMC, const ResourceBuildingDefinition& definition)
      : Building(mainMC, definition),
        resourceTick(&definition.resourceTick),
        resourceQuantity(&definition.resourceQuantity) {}

  void destroy() override {
    resourceTick = nullptr;
    resourceQuantity = nullptr;
    Building::destroy();
  }

  int currentResourceQuantity() const { return atLevel(resourceQuantity); }
  // Seconds between yields; 0 yields nothing.
  double currentResourceTick() const { return atLevel(resourceTick); }

  const std::vector<double>* resourceTick;
  const std::vector<int>* resourceQuantity;
};
