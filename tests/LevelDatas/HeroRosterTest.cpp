/*
 * Checks which heroes a roster lets the player use at a given campaign progress. Rosters are built
 * fresh from a level number, or changed in place through updateAvailability, and the result is
 * read back through find.
 */
#include "LevelDatas/HeroRoster.h"

#include <gtest/gtest.h>

namespace {

using L = LevelIdentifiers;

// The rows sit on both sides of a threshold: Stuart is locked at level 5 and usable at 6. Lex
// needs no win, while the tutorial hero stays locked even at 8.
struct UnlockCase {
  int currentLevel;
  L::CharacterId hero;
  bool canUse;
};

TEST(HeroRoster, EachEnemyHeroUnlocksWithTheWinOfItsLevel) {
  const UnlockCase cases[] = {
      {0, L::CHARACTER_LEX_PALADIN, true},
      {0, L::CHARACTER_MAGNUS_STEELBLADE, false},
      {1, L::CHARACTER_MAGNUS_STEELBLADE, true},
      {1, L::CHARACTER_PETER_ELF_GREEN, false},
      {5, L::CHARACTER_ANAKYN_ROCK, true},
      {5, L::CHARACTER_SHARK_WATERFALLS_STUART, false},
      {6, L::CHARACTER_SHARK_WATERFALLS_STUART, true},
      {7, L::CHARACTER_ALEXANDER_RED_DEVIL, false},
      {8, L::CHARACTER_ALEXANDER_RED_DEVIL, true},
      {8, L::CHARACTER_TUTORIAL, false},
  };
  for (const UnlockCase& c : cases) {
    const HeroRoster roster(c.currentLevel);
    const HeroDefinition* hero = roster.find(c.hero);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->canUse, c.canUse) << "hero " << c.hero << " at level " << c.currentLevel;
    EXPECT_EQ(hero->id, c.hero);
  }
}

TEST(HeroRoster, HasNoHeroWhereTheIdsHaveNone) {
  const HeroRoster roster(8);
  for (std::uint32_t id : {0u, 7u, 8u, 13u, 9999u}) EXPECT_EQ(roster.find(id), nullptr) << id;
}

// Both flags are first set to the opposite of what construction gives, so an update that rewrote
// either would show. The writes last because find points into the roster itself.
TEST(HeroRoster, UpdateUnlocksEnemiesOnlyAndLeavesLexAndTheDrillMasterAlone) {
  HeroRoster roster(0);
  roster.find(L::CHARACTER_LEX_PALADIN)->canUse = false;
  roster.find(L::CHARACTER_TUTORIAL)->canUse = true;
  roster.updateAvailability(2);
  EXPECT_TRUE(roster.find(L::CHARACTER_PETER_ELF_GREEN)->canUse);
  EXPECT_FALSE(roster.find(L::CHARACTER_DARK_BLOOD_III)->canUse);
  EXPECT_FALSE(roster.find(L::CHARACTER_LEX_PALADIN)->canUse);
  EXPECT_TRUE(roster.find(L::CHARACTER_TUTORIAL)->canUse);
}

}  // namespace
