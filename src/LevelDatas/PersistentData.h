#pragma once
// The progress kept on the device: whether the tutorial was won, the highest
// campaign level won, the hero the player chose, and per enemy hero the best
// score with the hero that set it. Read once at start, written whole at the save
// points. Stored as one JSON object under the record name "vornholms"; in the
// two lists, the place of an enemy hero's id holds its entry, null where empty.
#include <optional>
#include <string>
#include <vector>

#include "LevelDatas/Identifiers.h"

class PersistentData {
 public:
  PersistentData() = delete;

  static constexpr const char* cookieName = "vornholms";
  static constexpr unsigned NO_CHARACTER = 9999;
  static constexpr int NO_CHAR = -1;
  static constexpr double MAX_SCORE = 10'000'000;
  // The eight enemy heroes whose best scores are kept.
  static constexpr unsigned ENEMY_HEROES[] = {
      LevelIdentifiers::CHARACTER_MAGNUS_STEELBLADE,  LevelIdentifiers::CHARACTER_PETER_ELF_GREEN,
      LevelIdentifiers::CHARACTER_DARK_BLOOD_III,     LevelIdentifiers::CHARACTER_ROSE_MAGMA_HEART,
      LevelIdentifiers::CHARACTER_ANAKYN_ROCK,        LevelIdentifiers::CHARACTER_SHARK_WATERFALLS_STUART,
      LevelIdentifiers::CHARACTER_LOUIS_LOONY_JOCKER, LevelIdentifiers::CHARACTER_ALEXANDER_RED_DEVIL};

  inline static bool tutorialFinished = false;
  inline static unsigned currentLevel = 0;
  inline static unsigned currentCharacter = NO_CHARACTER;
  inline static bool created = false;
  inline static std::vector<std::optional<int>> chars;
  inline static std::vector<std::optional<double>> scores;

  // Reads the record. A record without "created" is no saved game. Each value is
  // checked: a missing, mistyped or out-of-range one keeps its default (a best
  // score 0) and the rest are taken; the hero must be one that the roster of the
  // stored level lets the player lead. A record that cannot be read at all is
  // logged and set aside under another name, never written over.
  static void loadData();
  // Writes the whole record; a failed write is logged and the game goes on with
  // what it has in memory.
  static bool saveData();
  // A new game: no hero, no level, tutorial not won, no scores; then saved.
  static void resetData();

  // The entries of one enemy hero (none when the list has no such place).
  static std::optional<int> charOf(unsigned hero);
  static double scoreOf(unsigned hero);
  static void setBest(unsigned hero, int character, double score);

  // The record as it is stored, and back (for tests and the browser).
  static std::string toJson();
  static bool fromJson(const std::string& text);

 private:
  static void restoreDefaults();
};
