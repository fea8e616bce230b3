#pragma once
// The last battle at its fullest, held there for as long as it is measured:
// level 8 inside the whole game (loading screen, PLAY, then the battle screen),
// with a computer castle that follows no script, both castles at level 4 and
// both armies ordered to attack, so that they meet in the middle and keep on
// fighting. Between frames reinforce() trains back every unit that fell, of the
// same kind, and heals both castles, so the armies stay at strength, loot keeps
// flying from the enemy's dead and the battle never ends.
//
// An army is either filled to its castle's population limit with a mix of all
// eight kinds, or holds a given number of units a side whatever the limit. The
// player's castle can also call the villagers of Call of Duty, which are kept
// up in the same way, and cast its power spell.
#include <memory>
#include <vector>

#include "GameStates/PlayState.h"
#include "LevelDatas/LevelData.h"
#include "Platform/Window.h"
#include "Support/GameHarness.h"

class Unit;

class Battlefield {
 public:
  static constexpr int kToPopulationLimit = 0;

  struct Options {
    int unitsPerSide = kToPopulationLimit;
    bool callOfDuty = true;  // the player's castle casts it once and keeps its villagers up
    LevelData::SpellId powerSpell = LevelData::SPELL_SWORD_PUNISHMENT;
    platform::Window::Mode window = platform::Window::Mode::Offscreen;
  };

  explicit Battlefield(const Options& options);
  // The same in a game that is already running (its loading screen shown).
  Battlefield(std::unique_ptr<GameHarness> harness, const Options& options);
  Battlefield(const Battlefield&) = delete;
  Battlefield& operator=(const Battlefield&) = delete;

  // Plays `seconds` of battle, reinforcing after every frame (and keeping the
  // power spell going when asked): the armies meet and the pools grow to what
  // the fight needs.
  void warmUp(double seconds, bool castingPowerSpell = false);
  // Trains back what fell and heals both castles.
  void reinforce();
  // Loses the battle, clicks RETRY on the loss popup, as a player would, and
  // raises both armies again in the new battle.
  void retry();
  // Starts the player's power spell again when it is not running; whether it runs.
  bool keepPowerSpellGoing();

  // Living units of a side, loot tokens in the air, and objects the battle's
  // pools have made so far (a pool that grows allocates).
  int living(unsigned side) const;
  int lootInFlight() const;
  int pooled() const;

  GameHarness& harness() { return *harness_; }
  PlayState& battle() { return *battle_; }

 private:
  // A place in an army: the kind it is trained back as, and who holds it now.
  struct Slot {
    unsigned kind;
    bool callOfDuty;
    Unit* unit;
  };

  void setUp();
  void raiseArmy(Castle& castle, int units);
  void callTheVillagers();
  void train(Castle& castle, Slot& slot);

  Options options_;
  std::unique_ptr<GameHarness> harness_;
  PlayState* battle_ = nullptr;
  std::vector<Slot> blueSlots_, redSlots_;
};
