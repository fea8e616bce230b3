#pragma once
// The heroes the player can lead, indexed by hero id: Lex from the start, and each
// enemy hero of the campaign once the player has beaten that hero's level. The
// game builds the roster once from the stored progress and updates it after every
// won battle that reaches or passes that progress.
#include <array>
#include <cstdint>
#include <optional>

#include "LevelDatas/Definitions/HeroDefinition.h"

class HeroRoster {
 public:
  // currentLevel is the highest campaign level won so far, 0 for none.
  explicit HeroRoster(int currentLevel);

  // The hero with that id, or null for an id without a hero (0, 7, 8 and past 12).
  const HeroDefinition* find(std::uint32_t id) const;
  HeroDefinition* find(std::uint32_t id);

  // Unlocks the enemy heroes of every level up to currentLevel, and only those;
  // Lex and the drill master are left as they are.
  void updateAvailability(int currentLevel);

 private:
  std::array<std::optional<HeroDefinition>, LevelIdentifiers::CHARACTER_TUTORIAL + 1> heroes_;
};
