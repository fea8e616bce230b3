#pragma once
// The base of every screen. A screen is made by whoever switches to it, installed
// by Defines::setState (which runs init()), updated once per unpaused frame from
// the next frame on, and destroy()ed by the switch that replaces it. The memory
// of a replaced screen is freed after the frame, so a screen may switch from its
// own update or callbacks; it must not touch its members after that.
#include <memory>

#include "Platform/Display.h"

class GameState {
 public:
  explicit GameState(platform::Container* mainMC) : mainMC(mainMC) {}
  virtual ~GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  virtual void init() {}
  virtual void update() {}
  virtual void destroy() {}

  platform::Container* mainMC;  // the game layer
  bool initiated = false;
};

// What installs screens; the game object is one.
class GameHost {
 public:
  virtual ~GameHost() = default;
  virtual void setState(std::unique_ptr<GameState> state) = 0;
};
