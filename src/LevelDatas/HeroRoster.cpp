/*
 * Turns a fixed hero table into definitions stored by character id, each marked usable or not for
 * a campaign level. The constructor fills the slots, find hands out pointers into them, and
 * updateAvailability refreshes the marks in place when the level changes, so pointers handed out
 * earlier see the new state.
 */
#include "LevelDatas/HeroRoster.h"

#include <string_view>

namespace {

using L = LevelIdentifiers;

constexpr int kAlways = 0;  // usable from the first battle on
constexpr int kNever = -1;  // never offered

struct Hero {
  L::CharacterId id;
  L::SpellId spell1;  // normal spell
  L::SpellId spell2;  // power spell
  std::string_view name;
  int unlockedAtLevel;  // the campaign level whose win unlocks the hero
  std::string_view history;
};

// clang-format off
constexpr std::array kHeroes{
    Hero{L::CHARACTER_LEX_PALADIN,             L::SPELL_SWORD_PUNISHMENT, L::SPELL_CALL_OF_DUTY,      "Lex Paladin",         kAlways,
         "The king's youngest paladin, sent to bring the lords back one by one."},
    Hero{L::CHARACTER_MAGNUS_STEELBLADE,       L::SPELL_IRON_SKIN,        L::SPELL_TITANIC_GROWTH,    "Magnus Steelblade",   1,
         "Lex's old sword master, who fought for Alexander to save his daughter."},
    Hero{L::CHARACTER_PETER_ELF_GREEN,         L::SPELL_HERMES_SPEED,     L::SPELL_GAIA_FURY,         "Peter Elf Green",     2,
         "Keeper of the old forest, told that the king's axes were coming for it."},
    Hero{L::CHARACTER_DARK_BLOOD_III,          L::SPELL_VAMPIRISM,        L::SPELL_ZOMBIELAND,        "Dark Blood III",      3,
         "A vampire lord of the graveyard, promised a kingdom of endless night."},
    Hero{L::CHARACTER_ROSE_MAGMA_HEART,        L::SPELL_BARBARIALAND,     L::SPELL_METEOR_STORM,      "Rose Magma Heart",    4,
         "Sorceress of the volcano, whose heart has burned for the king for years."},
    Hero{L::CHARACTER_ANAKYN_ROCK,             L::SPELL_NULL_MAGIC,       L::SPELL_BIG_FOOT,          "Anakyn Rock",         5,
         "A giant of the crags, of few words and heavy feet, whose wife was taken."},
    Hero{L::CHARACTER_SHARK_WATERFALLS_STUART, L::SPELL_STUN_CONTROL,     L::SPELL_TIDAL_WAVE,        "Shark Waterfalls S.", 6,
         "The king's brother, lord of the waterfalls, who wanted the crown."},
    Hero{L::CHARACTER_LOUIS_LOONY_JOCKER,      L::SPELL_JACK_IN_THE_BOX,  L::SPELL_COUNTDOWN_OF_DOOM, "Louis Looney Joker",  7,
         "A giggling jester with a fairground, and strings on more than puppets."},
    Hero{L::CHARACTER_ALEXANDER_RED_DEVIL,     L::SPELL_BLACK_HOLE,       L::SPELL_ARMAGEDON,         "Alexander Red Devil", 8,
         "The king's son, who turned on his father with a stranger's voice."},
    Hero{L::CHARACTER_TUTORIAL,                L::SPELL_NONE,             L::SPELL_NONE,              "Tutorial",            kNever,
         "The drill master of the training castle."},
};
// clang-format on

bool unlocked(const Hero& hero, int currentLevel) {
  // Tested first because -1 would pass the comparison below at level 0 and open the tutorial hero.
  if (hero.unlockedAtLevel == kNever) return false;
  // At level 3 this admits the heroes with 0, 1, 2 and 3: Lex, Magnus, Peter and Dark Blood.
  return currentLevel >= hero.unlockedAtLevel;
}

}  // namespace

HeroRoster::HeroRoster(int currentLevel) {
  for (const Hero& hero : kHeroes) {
    // The id is the index, so table order does not matter and an id without a row leaves its slot
    // empty.
    heroes_[hero.id] =
        HeroDefinition{hero.id, hero.spell1, hero.spell2, hero.name, hero.history, unlocked(hero, currentLevel)};
  }
}

const HeroDefinition* HeroRoster::find(std::uint32_t id) const {
  // The range test must come first, as it guards the indexing after it.
  if (id >= heroes_.size() || !heroes_[id]) return nullptr;
  return &*heroes_[id];
}

HeroDefinition* HeroRoster::find(std::uint32_t id) {
  // Casting const away is valid here because this object is not const.
  return const_cast<HeroDefinition*>(static_cast<const HeroRoster*>(this)->find(id));
}

void HeroRoster::updateAvailability(int currentLevel) {
  for (const Hero& hero : kHeroes) {
    // Heroes marked kAlways or kNever are passed over and keep their canUse. The others are
    // recomputed each time, so a lower level locks them again. The constructor has filled each
    // slot used here.
    if (hero.unlockedAtLevel >= 1) heroes_[hero.id]->canUse = unlocked(hero, currentLevel);
  }
}
