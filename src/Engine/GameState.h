#pragma once
// The base of every screen. A screen is made by whoever switches to it, installed
// by Defines::setState (which runs init()), updated once per unpaused frame from
// the next frame on, and destroy()ed by the switch that replaces it. The memory
// of a replaced screen is freed after the frame, so a screen may switch from its
// own update or callbacks; it must not touch its members after that.
#include <memory>

#include "Platform/Display.h"

class LevelData;

// What the pause menu and the battle-end popups ask of the battle screen.
class BattleScreen {
 public:
  // The level being fought (the battle-end popups score it).
  virtual const LevelData& level() const = 0;
  // SURRENDER is offered: not in the tutorial, and only while the match is undecided.
  virtual bool surrenderAllowed() const = 0;
  // The player gives up: the battle is lost.
  virtual void surrender() = 0;

 protected:
  ~BattleScreen() = default;
};

class GameState {
 public:
  explicit GameState(platform::Container* mainMC) : mainMC(mainMC) {}
  virtual ~GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  virtual void init() {}
  virtual void update() {}
  virtual void destroy() {}
  // The battle screen answers with itself; every other screen with null.
  virtual BattleScreen* battleScreen() { return nullptr; }

  platform::Container* mainMC;  // the game layer
  bool initiated = false;
};

// What installs screens; the game object is one.
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void setState(std::unique_ptr<GameState> state) = 0;
  // The screen installed now (the battle screen while a battle-end popup is up).
  virtual GameState* currentState() const = 0;
};
