#pragma once
// The one place that knows which spell stands behind which spell id. The
// battle gives each castle its two spells through it; the campaign map makes
// spells through it only to read their texts, and destroys them at once.
#include <memory>

#include "LevelDatas/Identifiers.h"
#include "Platform/Display.h"
#include "Spells/Spell.h"

// A new spell of the id's class for the side and hero. An id without a spell
// (a planned one that was never made, or any other number) is logged and
// gives Zombieland, so the game goes on.
std::unique_ptr<Spell> createSpell(platform::Container* mainMC, LevelIdentifiers::SpellId id, unsigned owner,
                                   LevelIdentifiers::CharacterId characterID, bool powerMagic);
