// Random play breaks nothing. A seeded monkey is let loose on every screen and
// in every level, in each distribution mode, and wanders on wherever its clicks
// lead. After every frame each castle's population must equal what its living
// units take and the hub may hold a battle's lists only during the battle; any
// screen it dwells on too long must still be left by the mouse. Crashes, leaks
// and undefined behaviour are the sanitizers' to catch.
//
// CI runs a short stretch per case and draws every fourth frame. For long runs
// VORNHOLM_MONKEY_FRAMES sets the frames per case, VORNHOLM_MONKEY_SEED shifts
// every seed and VORNHOLM_MONKEY_DRAW_EVERY says every how many frames to draw.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <typeinfo>

#include "Castles/IACastle.h"
#include "Castles/PlayerCastle.h"
#include "GameStates/CreditsState.h"
#include "GameStates/EndState.h"
#include "GameStates/IntroState.h"
#include "GameStates/MenuPlayState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "GameStates/PlayState.h"
#include "GameStates/ScreenFixture.h"
#include "LevelDatas/AllLevels.h"
#include "Monkey/Monkey.h"
#include "Monkey/WayOut.h"
#include "Units/Unit.h"

namespace {

// Frames the monkey may spend on one screen before it must show a way off.
constexpr int kPatience = 60 * 60;
// Frames the way off may take: the logo scene and the story run their course.
constexpr int kWayOutLimit = 60 * 90;

// A whole number from the environment, or `fallback` when it is unset or no number.
long setting(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value >= 0 ? value : fallback;
}

long framesPerCase() { return setting("VORNHOLM_MONKEY_FRAMES", 900); }
std::uint64_t seedShift() { return static_cast<std::uint64_t>(setting("VORNHOLM_MONKEY_SEED", 0)); }
int drawEvery() { return static_cast<int>(std::max(1L, setting("VORNHOLM_MONKEY_DRAW_EVERY", 4))); }

std::string nameOf(const GameState* screen) {
  if (!screen) return "the loading screen";
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, &status);
  std::string result = status == 0 ? name : typeid(*screen).name();
  std::free(name);
  if (const auto* battle = dynamic_cast<const PlayState*>(screen); battle && battle->levelData) {
    result += std::to_string(battle->levelData->LEVEL_ID);
  }
  return result;
}

// Where a case lets the monkey loose.
enum class Entry { Loading, MainMenu, PlayMenu, Credits, Story, Map, Ending, Battle };

struct Case {
  int mode;
  Entry entry;
  int level = 0;  // the battle's, 0 the tutorial
};

std::string nameOf(const Case& c) {
  static const char* const names[] = {"Loading", "MainMenu", "PlayMenu", "Credits", "Story", "Map", "Ending", "Level"};
  std::string name = modeName(c.mode) + names[static_cast<int>(c.entry)];
  return c.entry == Entry::Battle ? name + std::to_string(c.level) : name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); }

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (int mode : kModes) {
    for (Entry e :
         {Entry::Loading, Entry::MainMenu, Entry::PlayMenu, Entry::Credits, Entry::Story, Entry::Map, Entry::Ending}) {
      cases.push_back({mode, e});
    }
    for (int level = 0; level <= 8; ++level) cases.push_back({mode, Entry::Battle, level});
  }
  return cases;
}

// Each castle's population is what its living units take, and never below 0.
void expectPopulationsMatchUnits(GameHarness& h) {
  auto* battle = dynamic_cast<PlayState*>(h.screen());
  if (!battle || !battle->castleBlue || !battle->castleRed || !Defines::allies || !Defines::enemies) return;
  const auto living = [](const std::vector<SpriteBasic*>& side) {
    int population = 0;
    for (SpriteBasic* entity : side) {
      const auto* unit = dynamic_cast<const Unit*>(entity);
      if (unit && unit->alive && !unit->recycleMe) population += unit->population;
    }
    return population;
  };
  ASSERT_EQ(battle->castleBlue->population, living(*Defines::allies)) << "the player's castle";
  ASSERT_EQ(battle->castleRed->population, living(*Defines::enemies)) << "the computer's castle";
}

// Outside a battle the hub holds none of a battle's lists, pools or castles,
// and nothing stands paused; inside one, the battle stands exactly while the
// build menu is open.
void expectHubMatchesScreen(GameHarness& h) {
  auto* battle = dynamic_cast<PlayState*>(h.screen());
  if (!battle) {
    ASSERT_FALSE(Defines::allies || Defines::enemies || Defines::entitiesGame || Defines::sortMe)
        << "a battle's lists outlive it";
    ASSERT_FALSE(Defines::poolerUnitAlly || Defines::poolerUnitEnemy || Defines::poolerItems)
        << "a battle's pools outlive it";
    ASSERT_FALSE(Defines::blueCastle || Defines::redCastle || Defines::gameMC) << "a battle's castles outlive it";
    ASSERT_FALSE(Defines::pauseUpgrade) << "the build menu's pause outlives the battle";
    ASSERT_FALSE(Defines::getPause()) << "paused outside a battle";
    return;
  }
  if (battle->castleBlue) {
    ASSERT_EQ(Defines::pauseUpgrade, battle->castleBlue->buildingMode) << "the build menu and its pause disagree";
  }
}

class MonkeyTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    seed_ = 1 + seedShift() * 1000 + static_cast<std::uint64_t>(c.mode) * 100 +
            static_cast<std::uint64_t>(c.entry) * 10 + static_cast<std::uint64_t>(c.level);
    progress_ = storedProgress();
    boot(seed_);
  }

  // The progress a case starts from: enough for its screen, else drawn from the seed.
  std::string storedProgress() {
    const Case& c = GetParam();
    std::mt19937_64 draw(seed_);
    PersistentData::chars.clear();
    PersistentData::scores.clear();
    PersistentData::currentCharacter = PersistentData::NO_CHARACTER;
    unsigned level = std::uniform_int_distribution<unsigned>(0, 8)(draw);
    if (c.entry == Entry::Ending) level = 8;
    if (c.entry == Entry::Loading || c.entry == Entry::Story) level = 0;
    PersistentData::currentLevel = level;
    PersistentData::tutorialFinished = level > 0 || c.entry == Entry::Map;
    PersistentData::created = true;
    return PersistentData::toJson();
  }

  // A fresh run of the game from the loading screen, with the case's progress stored.
  void boot(std::uint64_t seed) {
    if (monkey_) earlier_.push_back(monkey_->counts());
    monkey_.reset();
    h_.reset();
    h_ = std::make_unique<GameHarness>(seed, GetParam().mode);
    h_->drawEvery = drawEvery();
    h_->storage.records[PersistentData::cookieName] = progress_;
    using Outcome = platform::ScriptedLoader::Outcome;
    h_->loader.outcomes = {Outcome::IoError, Outcome::Complete};  // the sponsor's banner, then the portal's client
    monkey_ = std::make_unique<Monkey>(*h_, seed * 7919);
  }

  template <class Screen, class... Args>
  void show(Args&&... args) {
    Defines::setState(std::make_unique<Screen>(h_->game()->mainMC, std::forward<Args>(args)...));
  }

  void enter() {
    const Case& c = GetParam();
    if (c.entry == Entry::Loading) return;
    h_->startGame();
    switch (c.entry) {
      case Entry::MainMenu:
        return show<MenuState>(MenuState::TYPE_BACK);
      case Entry::PlayMenu:
        return show<MenuPlayState>(MenuPlayState::TYPE_NEXT);
      case Entry::Credits:
        return show<CreditsState>();
      case Entry::Story:
        return show<IntroState>();
      case Entry::Map:
        return show<MenuSelectStage>();
      case Entry::Ending:
        return show<EndState>();
      default: {
        std::vector<std::unique_ptr<LevelData>> levels = allLevels();
        return show<PlayState>(std::shared_ptr<LevelData>(std::move(levels[static_cast<std::size_t>(c.level)])));
      }
    }
  }

  void leave(const char* when) {
    const std::string from = nameOf(h_->screen());
    ASSERT_TRUE(leaveByMouse(*h_, *monkey_, kWayOutLimit))
        << from << " could not be left " << when << ": " << describeScreen(*h_);
    ++screensLeft_;
  }

  std::unique_ptr<GameHarness> h_;
  std::unique_ptr<Monkey> monkey_;
  std::uint64_t seed_ = 1;
  std::string progress_;
  std::vector<Monkey::Counts> earlier_;  // of the monkeys before a restart
  int screensLeft_ = 0, restarts_ = 0;
};

TEST_P(MonkeyTest, BreaksNothingAndLeavesEveryScreen) {
  ASSERT_NO_FATAL_FAILURE(enter());
  const long frames = framesPerCase();
  const GameState* screen = h_->screen();
  long onScreen = 0;
  std::set<std::string> visited{nameOf(screen)};
  for (long frame = 0; frame < frames; ++frame) {
    monkey_->frame();
    ASSERT_NO_FATAL_FAILURE(expectPopulationsMatchUnits(*h_)) << "frame " << frame;
    ASSERT_NO_FATAL_FAILURE(expectHubMatchesScreen(*h_)) << "frame " << frame;
    if (h_->screen() != screen) {
      screen = h_->screen();
      visited.insert(nameOf(screen));
      onScreen = 0;
    }
    ++onScreen;
    if (onScreen < kPatience) continue;
    if (inTutorial(*h_)) {
      // Only a player who follows the drill master ends the tutorial: the
      // monkey closes the game and starts over where the case began.
      ++restarts_;
      boot(seed_ + 7919 * static_cast<std::uint64_t>(restarts_));
      ASSERT_NO_FATAL_FAILURE(enter());
      screen = h_->screen();
      visited.insert(nameOf(screen));
      onScreen = 0;
    } else {
      ASSERT_NO_FATAL_FAILURE(leave("after a long stay"));
      screen = h_->screen();
      visited.insert(nameOf(screen));
      onScreen = 0;
    }
  }
  if (!inTutorial(*h_)) {
    ASSERT_NO_FATAL_FAILURE(leave("at the end"));
  }
  Monkey::Counts n = monkey_->counts();
  for (const Monkey::Counts& e : earlier_) {
    n.presses += e.presses, n.releasesOutside += e.releasesOutside, n.focusLosses += e.focusLosses;
    n.stalls += e.stalls;
  }
  std::cout << "monkey " << frames << " frames: " << n.presses << " presses, " << n.releasesOutside
            << " releases outside, " << n.focusLosses << " focus losses, " << n.stalls << " stalls, " << screensLeft_
            << " screens left by the way out, " << restarts_ << " restarts; seen:";
  for (const std::string& name : visited) std::cout << " " << name;
  std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyTest, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
