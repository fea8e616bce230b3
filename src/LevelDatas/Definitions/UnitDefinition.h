#pragma once
// The balance of one unit kind: the population a unit takes, the training
// cooldown that paces the player's button and the computer's training, and the
// price of one unit.
#include <string_view>

struct UnitDefinition {
  std::string_view id;  // the kind's own name; carried, not read
  int population;
  double cooldown;  // seconds
  int food;
  int wood;
  int mineral;
};
