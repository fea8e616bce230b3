#pragma once
// One hero of the roster: the two spells the hero brings to a battle, the name the
// campaign map shows, and whether the player has unlocked the hero yet.
#include <string_view>

#include "LevelDatas/Identifiers.h"

struct HeroDefinition {
  LevelIdentifiers::CharacterId id;
  LevelIdentifiers::SpellId spell1;  // the normal spell
  LevelIdentifiers::SpellId spell2;  // the power spell
  std::string_view name;
  std::string_view history;  // a line about the hero; no screen shows it
  bool canUse;
};
