/*
 * Checks the saved progress and moves it to and from storage. On loading, loadData reads the
 * stored text, and fromJson puts the defaults back and then takes over the values that pass their
 * checks, the level before the hero because the hero check depends on it. On saving, toJson turns
 * the static fields into text and saveData writes it. The two lists are indexed by hero id and
 * grow through resize before an entry is written, so a reader must expect short lists and empty
 * places.
 */
#include "LevelDatas/PersistentData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Defines.h"
#include "LevelDatas/HeroRoster.h"
#include "Platform/Services.h"

namespace {

using nlohmann::json;

constexpr unsigned kLastLevel = 8;
constexpr unsigned kHighestHeroId = LevelIdentifiers::CHARACTER_TUTORIAL;

// Takes a double because JSON numbers are read that way; 2.5, 0 and -1 fail, so a later cast to an
// integer type is exact.
bool validHero(double id) { return id == std::floor(id) && id >= 1 && id <= kHighestHeroId; }

// A hero that the roster of this progress lets the player lead.
bool usableHero(double id, unsigned currentLevel) {
  // Comes before the cast below, since turning a negative or huge double into an unsigned integer
  // is undefined.
  if (!validHero(id)) return false;
  const HeroRoster roster(static_cast<int>(currentLevel));
  const HeroDefinition* hero = roster.find(static_cast<std::uint32_t>(id));
  return hero && hero->canUse;
}

template <class T>
void resize(std::vector<std::optional<T>>& list, unsigned index) {
  // Grows and never shrinks; for index 3 an empty list gets four places, 0 to 3, and the new ones
  // hold no value.
  if (list.size() <= index) list.resize(index + 1);
}

}  // namespace

void PersistentData::restoreDefaults() {
  tutorialFinished = false;
  currentLevel = 0;
  currentCharacter = NO_CHARACTER;
  created = false;
  chars.clear();
  scores.clear();
}

std::string PersistentData::toJson() {
  json record = json::object();
  record["tutorialFinished"] = tutorialFinished;
  record["currentLevel"] = currentLevel;
  record["currentCharacter"] = currentCharacter;
  record["created"] = true;
  json charList = json::array(), scoreList = json::array();
  // An empty place is written as null rather than skipped, so that each later entry keeps the
  // index that is its hero id.
  for (const auto& c : chars) charList.push_back(c ? json(*c) : json(nullptr));
  for (const auto& s : scores) scoreList.push_back(s ? json(*s) : json(nullptr));
  record["chars"] = charList;
  record["scores"] = scoreList;
  return record.dump();
}

bool PersistentData::fromJson(const std::string& text) {
  // With exceptions switched off, malformed text gives a discarded value, and returning false then
  // leaves the fields as they were.
  const json record = json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) return false;
  restoreDefaults();
  if (!record.contains("created")) return true;  // no saved game
  created = true;
  auto number = [&](const char* key) -> std::optional<double> {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
  };
  if (const auto it = record.find("tutorialFinished"); it != record.end() && it->is_boolean()) {
    tutorialFinished = it->get<bool>();
  }
  if (const auto level = number("currentLevel");
      level && *level == std::floor(*level) && *level >= 0 && *level <= kLastLevel) {
    currentLevel = static_cast<unsigned>(*level);
  }
  // Any other hero would lead the player's side without a portrait or with the
  // wrong spells; it keeps the default, no hero chosen yet, which the map makes Lex.
  if (const auto hero = number("currentCharacter"); hero && usableHero(*hero, currentLevel)) {
    currentCharacter = static_cast<unsigned>(*hero);
  }
  // Only the eight enemy heroes have entries; anything else in the lists is
  // dropped. A best score that cannot be read is none yet, 0, as after a reset,
  // so the next win against that enemy records its score.
  const auto charList = record.find("chars");
  const auto scoreList = record.find("scores");
  for (unsigned hero : ENEMY_HEROES) {
    if (charList != record.end() && charList->is_array() && hero < charList->size()) {
      const json& c = (*charList)[hero];
      // NO_CHAR, -1, is let through beside the hero ids, as resetData stores it for each enemy.
      if (c.is_number() && (c.get<double>() == NO_CHAR || validHero(c.get<double>()))) {
        resize(chars, hero);
        chars[hero] = static_cast<int>(c.get<double>());
      }
    }
    resize(scores, hero);
    scores[hero] = 0;
    if (scoreList != record.end() && scoreList->is_array() && hero < scoreList->size()) {
      const json& s = (*scoreList)[hero];
      if (s.is_number() && s.get<double>() >= 0 && s.get<double>() <= MAX_SCORE) scores[hero] = s.get<double>();
    }
  }
  return true;
}

void PersistentData::loadData() {
  if (Defines::DEBUG_MODE && Defines::DEBUG_HAX) return;
  platform::Storage* storage = platform::services().storage;
  if (!storage) return;
  std::string text;
  const auto result = storage->read(cookieName, text);
  if (result == platform::Storage::ReadResult::Missing) return;
  if (result == platform::Storage::ReadResult::Ok && fromJson(text)) return;
  // fromJson leaves the fields alone when it fails, so the defaults are put back here.
  restoreDefaults();
  const bool movedAway = storage->setAside(cookieName);
  platform::log(std::string("the stored progress cannot be read; ") +
                (movedAway ? "it was set aside and a new record begins" : "it was left where it is"));
}

bool PersistentData::saveData() {
  if (Defines::DEBUG_MODE && Defines::DEBUG_HAX) return true;
  // Set before the write and kept even when the write fails.
  created = true;
  platform::Storage* storage = platform::services().storage;
  if (storage && storage->write(cookieName, toJson())) return true;
  platform::log("the progress could not be saved; the game goes on with what it has");
  return false;
}

void PersistentData::resetData() {
  currentCharacter = NO_CHARACTER;
  currentLevel = 0;
  tutorialFinished = false;
  chars.clear();
  scores.clear();
  // Unlike restoreDefaults, which leaves the lists empty, this fills the enemies' places, so after
  // a reset charOf gives NO_CHAR and not an empty optional.
  for (unsigned hero : ENEMY_HEROES) {
    resize(chars, hero);
    resize(scores, hero);
    chars[hero] = NO_CHAR;
    scores[hero] = 0;
  }
  saveData();
}

std::optional<int> PersistentData::charOf(unsigned hero) { return hero < chars.size() ? chars[hero] : std::nullopt; }

double PersistentData::scoreOf(unsigned hero) { return hero < scores.size() && scores[hero] ? *scores[hero] : 0; }

// Replaces the entry without comparing it with the old score, and only in memory until saveData
// runs.
void PersistentData::setBest(unsigned hero, int character, double score) {
  resize(chars, hero);
  resize(scores, hero);
  chars[hero] = character;
  scores[hero] = score;
}
