/*
 * Answers a spell id with name, mana cost and cooldown by searching a fixed table from the top. An
 * id without a row is logged and answered with another spell's row, so callers get a filled result
 * either way. The container argument is not used.
 */
#include "GameStates/SpellTexts.h"

#include <array>

#include "Platform/Services.h"

namespace {

using L = LevelIdentifiers;

struct Known {
  L::SpellId id;
  const char* name;
  double mana;
  double cooldown;
};

// Until the spells land: their names and costs, without descriptions.
// clang-format off
constexpr std::array kSpells{
    Known{L::SPELL_HERMES_SPEED,      "HERMES SPEED",      100, 15},
    Known{L::SPELL_IRON_SKIN,         "IRON SKIN",         100, 20},
    Known{L::SPELL_BARBARIALAND,      "BARBARIALAND",      100, 30},
    Known{L::SPELL_METEOR_STORM,      "METEOR STORM",      700, 40},
    Known{L::SPELL_ARMAGEDON,         "ARMAGEDDON",        750, 60},
    Known{L::SPELL_GAIA_FURY,         "GAIA'S FURY",       600, 50},
    Known{L::SPELL_ZOMBIELAND,        "ZOMBIELAND",        750, 60},
    Known{L::SPELL_VAMPIRISM,         "VAMPIRISM",         100, 25},
    Known{L::SPELL_STUN_CONTROL,      "FREEZE",            200, 20},
    Known{L::SPELL_CALL_OF_DUTY,      "CALL OF DUTY",      500, 60},
    Known{L::SPELL_BIG_FOOT,          "BIG FOOT",          600, 40},
    Known{L::SPELL_NULL_MAGIC,        "NULL MAGIC",         75, 20},
    Known{L::SPELL_TITANIC_GROWTH,    "TITANIC GROWTH",    750, 60},
    Known{L::SPELL_SWORD_PUNISHMENT,  "SWORD PUNISHMENT",   75, 25},
    Known{L::SPELL_TIDAL_WAVE,        "TIDAL WAVE",        600, 40},
    Known{L::SPELL_JACK_IN_THE_BOX,   "JACK IN THE BOX",   100, 25},
    Known{L::SPELL_COUNTDOWN_OF_DOOM, "COUNTDOWN OF DOOM", 600, 40},
    Known{L::SPELL_BLACK_HOLE,        "BLACK HOLE",        250, 30},
    Known{L::SPELL_NONE,              "",                99999, 9999999},
};
// clang-format on

}  // namespace

SpellTexts readSpellTexts(LevelIdentifiers::SpellId id, platform::Container*) {
  for (const Known& k : kSpells) {
    // The braces follow the member order of SpellTexts: SPELL_STUN_CONTROL gives "FREEZE", 200
    // mana and 20 seconds. SPELL_NONE has a row too, so it does not count as invalid.
    if (k.id == id) return {k.name, k.mana, k.cooldown, ""};
  }
  platform::log("INVALID SPELL: " + std::to_string(id));
  // ZOMBIELAND must stay in the table: its row ends this recursion after one step, and without it
  // the call would repeat forever.
  return readSpellTexts(L::SPELL_ZOMBIELAND, nullptr);
}
