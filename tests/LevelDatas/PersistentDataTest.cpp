/*
 * Checks that a saved game survives writing and reading, that bad values in a record are replaced
 * one by one, and that the file store keeps whole records. The fixture puts a memory store and a
 * capturing log into the shared platform services, so a test can plant raw JSON under "vornholms",
 * call loadData and read PersistentData's static fields. Those fields outlive a test, so the
 * fixture resets them before each one. The last test drives FileStorage on a real folder instead.
 */
#include "LevelDatas/PersistentData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Platform/Desktop.h"
#include "Platform/Headless.h"

namespace {

using nlohmann::json;

class PersistentDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied before the pointers change, so that TearDown can restore them. Otherwise the services
    // would go on pointing at members of a destroyed fixture.
    saved = platform::services();
    platform::services().storage = &storage;
    platform::services().log = &log;
    PersistentData::resetData();
    // resetData writes a record itself, so the store is cleared after it; the other way round, a
    // test would start with a saved game.
    storage.records.clear();
  }
  void TearDown() override { platform::services() = saved; }
  json stored() { return json::parse(storage.records.at("vornholms")); }

  platform::Services saved;
  platform::MemoryStorage storage;
  platform::CapturingLog log;
};

TEST_F(PersistentDataTest, ResetWritesTheSixKeysWithNullWhereNoEnemyIs) {
  PersistentData::resetData();
  const json record = stored();
  EXPECT_EQ(record.size(), 6u);
  EXPECT_EQ(record["created"], true);
  EXPECT_EQ(record["currentCharacter"], 9999);
  // The position in the list is the hero's id, so 12 entries cover ids 0 to 11, with null at 1 and
  // 7.
  EXPECT_EQ(record["chars"].size(), 12u);
  EXPECT_TRUE(record["chars"][1].is_null());
  EXPECT_TRUE(record["chars"][7].is_null());
  EXPECT_EQ(record["chars"][2], -1);
  EXPECT_EQ(record["scores"][11], 0);
}

TEST_F(PersistentDataTest, ASavedGameComesBackWhole) {
  PersistentData::resetData();
  PersistentData::tutorialFinished = true;
  PersistentData::currentLevel = 5;
  PersistentData::currentCharacter = 4;
  PersistentData::setBest(6, 3, 1234567);
  PersistentData::saveData();
  const std::string before = storage.records["vornholms"];
  // Changed in memory only, so the 5 expected after loading must come from the record.
  PersistentData::currentLevel = 0;
  PersistentData::loadData();
  EXPECT_TRUE(PersistentData::created);
  EXPECT_EQ(PersistentData::currentLevel, 5u);
  EXPECT_EQ(PersistentData::currentCharacter, 4u);
  EXPECT_EQ(PersistentData::charOf(6), 3);
  EXPECT_EQ(PersistentData::scoreOf(6), 1234567);
  EXPECT_EQ(PersistentData::toJson(), before);
}

TEST_F(PersistentDataTest, BadValuesTakeTheirDefaultsAndTheRestIsKept) {
  struct Case {
    const char* record;
    unsigned level;
    unsigned character;
    bool tutorial;
  };
  // Each value is judged alone. In the first row the text "3" is no number, so the level is 0,
  // while hero 1 and the tutorial flag are kept. In the second, 9 is above the highest accepted
  // level, 8, while 7.5 is not whole and 1 is not a boolean, so all three take their defaults.
  const Case cases[] = {
      {R"({"created":true,"currentLevel":"3","currentCharacter":1,"tutorialFinished":true})", 0, 1, true},
      {R"({"created":true,"currentLevel":9,"currentCharacter":7.5,"tutorialFinished":1})", 0, 9999, false},
      {R"({"created":true,"currentLevel":-1,"currentCharacter":13})", 0, 9999, false},
      {R"({"created":true,"currentLevel":8,"currentCharacter":5,"chars":"x","scores":{}})", 8, 5, false},
      {R"({"currentLevel":8})", 0, 9999, false},  // no "created": no saved game
  };
  for (const Case& c : cases) {
    storage.records["vornholms"] = c.record;
    // No reset comes between the rows: the first leaves the tutorial flag true, and loading the
    // second must turn it false.
    PersistentData::loadData();
    EXPECT_EQ(PersistentData::currentLevel, c.level) << c.record;
    EXPECT_EQ(PersistentData::currentCharacter, c.character) << c.record;
    EXPECT_EQ(PersistentData::tutorialFinished, c.tutorial) << c.record;
  }
  // The position is the enemy's id. Heroes "x" and 20 read as no value, while -1 is accepted.
  // Scores -4 and 20000000 are out of range and become 0; 7.5 stays, as a score need not be whole.
  storage.records["vornholms"] =
      R"({"created":true,"chars":[null,null,5,"x",20,-1],"scores":[0,0,99,-4,20000000,7.5,1e9]})";
  PersistentData::loadData();
  EXPECT_EQ(PersistentData::charOf(2), 5);
  EXPECT_EQ(PersistentData::charOf(3), std::nullopt);
  EXPECT_EQ(PersistentData::charOf(4), std::nullopt);
  EXPECT_EQ(PersistentData::charOf(5), -1);
  EXPECT_EQ(PersistentData::scoreOf(2), 99);
  EXPECT_EQ(PersistentData::scoreOf(3), 0);
  EXPECT_EQ(PersistentData::scoreOf(4), 0);
  EXPECT_EQ(PersistentData::scoreOf(5), 7.5);
  EXPECT_TRUE(log.lines.empty());
}

// A best score that cannot be read counts as none yet, 0, so that the next win
// against that enemy records its score as a reset record would.
TEST_F(PersistentDataTest, EveryEnemyHasABestScoreOnceASavedGameIsLoaded) {
  const char* records[] = {
      R"({"created":true,"scores":[null,null,"x",-4,null,20000000,{}]})",
      R"({"created":true,"scores":"none"})",
      R"({"created":true})",
  };
  for (const char* record : records) {
    storage.records["vornholms"] = record;
    PersistentData::loadData();
    for (unsigned hero : PersistentData::ENEMY_HEROES) {
      ASSERT_LT(hero, PersistentData::scores.size()) << record;
      EXPECT_EQ(PersistentData::scores[hero], 0.0) << record << " hero " << hero;
    }
  }
  storage.records["vornholms"] = R"({"currentLevel":8,"scores":[0,0,5]})";  // no saved game
  PersistentData::loadData();
  // The loads above left scores filled, so an empty list shows that this load cleared them.
  EXPECT_TRUE(PersistentData::scores.empty());
}

// The stored hero leads the player's side only when the roster of the stored
// progress lets the player use it; otherwise no hero is chosen yet.
TEST_F(PersistentDataTest, AStoredHeroThePlayerMayNotUseTakesTheDefault) {
  struct Case {
    unsigned level;
    unsigned stored;
    unsigned loaded;
  };
  // Progress 0 allows hero 1 but not 2, and progress 3 allows 4 but not 5. High progress does not
  // open every id: at 8, hero 11 is kept while 7, 8 and 12 are refused.
  const Case cases[] = {
      {0, 1, 1},     {0, 2, 9999}, {1, 2, 2},       {5, 6, 6},    {5, 9, 9999}, {8, 7, 9999}, {8, 8, 9999},
      {8, 12, 9999}, {8, 11, 11},  {8, 9999, 9999}, {0, 0, 9999}, {3, 4, 4},    {3, 5, 9999},
  };
  for (const Case& c : cases) {
    storage.records["vornholms"] =
        json{{"created", true}, {"currentLevel", c.level}, {"currentCharacter", c.stored}}.dump();
    PersistentData::loadData();
    EXPECT_EQ(PersistentData::currentCharacter, c.loaded) << "level " << c.level << " hero " << c.stored;
  }
}

TEST_F(PersistentDataTest, AnUnreadableRecordIsSetAsideAndNeverWrittenOver) {
  storage.records["vornholms"] = "{\"created\": tru";
  PersistentData::loadData();
  EXPECT_FALSE(PersistentData::created);
  ASSERT_EQ(storage.setAsideRecords.size(), 1u);
  EXPECT_EQ(storage.setAsideRecords[0], "{\"created\": tru");
  EXPECT_TRUE(log.contains("cannot be read"));
  PersistentData::resetData();
  EXPECT_EQ(storage.setAsideRecords[0], "{\"created\": tru");
}

TEST_F(PersistentDataTest, AFailedSaveIsLoggedAndTheGameGoesOn) {
  // Set only now, after the reset in SetUp has written its record.
  storage.full = true;
  PersistentData::currentLevel = 3;
  EXPECT_FALSE(PersistentData::saveData());
  EXPECT_TRUE(log.contains("could not be saved"));
  EXPECT_EQ(PersistentData::currentLevel, 3u);
}

TEST(FileStorage, WritesWholeRecordsAndSetsAsideUnreadableOnes) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("vornholm-storage-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  platform::FileStorage storage(folder.string() + "/");
  std::string text;
  EXPECT_EQ(storage.read("vornholms", text), platform::Storage::ReadResult::Missing);
  ASSERT_TRUE(storage.write("vornholms", "{\"a\":1}"));
  ASSERT_TRUE(storage.write("vornholms", "{\"a\":2}"));
  EXPECT_EQ(storage.read("vornholms", text), platform::Storage::ReadResult::Ok);
  EXPECT_EQ(text, "{\"a\":2}");
  EXPECT_FALSE(std::filesystem::exists(folder / "vornholms.json.tmp"));
  EXPECT_TRUE(storage.setAside("vornholms"));
  EXPECT_EQ(storage.read("vornholms", text), platform::Storage::ReadResult::Missing);
  // Only the start of the new file name is known here, so each entry with that prefix adds 1.
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    aside += entry.path().filename().string().starts_with("vornholms.json.unreadable-");
  }
  EXPECT_EQ(aside, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
