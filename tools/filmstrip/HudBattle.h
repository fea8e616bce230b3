#pragma once
// The battle that lends the filmstrip its HUD: the first campaign battle, its
// enemy silent, run inside the whole game off screen until it starts. Its world
// (battlefield, castles, units, numbers) is hidden, so that what a strip puts
// on the spells layer shows under the battle's own HUD, stacked as the battle
// stacks it; the HUD stays the game's, so it follows every change to it.
#include <memory>

#include "Platform/Display.h"
#include "Platform/Stage.h"
#include "Platform/Window.h"

class GameHarness;
struct BattleLayers;

class HudBattle {
 public:
  // Throws std::runtime_error when the game or its battle cannot start.
  HudBattle();
  ~HudBattle();
  HudBattle(const HudBattle&) = delete;
  HudBattle& operator=(const HudBattle&) = delete;

  // Where a clip goes: the battle's spells layer, below every HUD layer.
  platform::Container& spellsLayer();
  // Hides every layer above the shaking world.
  void hideHud();

  platform::Stage& stage();
  platform::Window& window();

 private:
  std::unique_ptr<GameHarness> game_;
  BattleLayers* layers_ = nullptr;
};
