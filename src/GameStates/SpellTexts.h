#pragma once
// What the campaign map shows of a spell: read from a throw-away spell of the
// player's side, which is destroyed at once. An id without a spell gives the
// factory's fallback spell.
#include <string>

#include "LevelDatas/Identifiers.h"
#include "Platform/Display.h"

struct SpellTexts {
  std::string name;
  double mana = 0;
  double cooldown = 0;  // seconds
  std::string description;
};

SpellTexts readSpellTexts(LevelIdentifiers::SpellId id, platform::Container* mainMC);
