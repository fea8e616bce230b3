#pragma once
// The battle screen's own heads-up display: the command and stock frames, the
// player's stock and population, the battle clock, both heroes' portraits, the
// health plates and the pause and sound buttons. The controls in it belong to
// the castles.
#include <functional>
#include <memory>
#include <vector>

#include "Castles/StockLabels.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightButton.h"
#include "LevelDatas/LevelData.h"

struct BattleLayers;

class BattleHud {
 public:
  BattleHud(platform::Container* mainMC, std::function<void()> pauseHandler);
  BattleHud(const BattleHud&) = delete;
  BattleHud& operator=(const BattleHud&) = delete;

  // Builds every piece on its layer, in drawing order.
  void createUI(const LevelData& level, BattleLayers& layers);

  // The pause button and the sound button's look.
  void updateButtons();
  void setClock(double seconds);

  // The battlefield picture of a level; an id without one logs and shows the first battlefield.
  static void loadBackground(SpriteBitmap& back, const LevelData& level);
  // With the debug switches DEBUG_MODE and DEBUG_OTHER: lines across the stage
  // at the battlefield's limits, laid on `layer`.
  void markLimits(platform::Container& layer);
  // A hero's bust, anchored at its bottom centre; an id without one logs and shows the unknown hero.
  static void loadPortrait(SpriteBitmap& portrait, unsigned heroId);

  void destroy();

  SpriteBitmap background;
  SpriteBitmap playerSpellsFrame, statusPlayerUI, unitButtonBar;
  StockLabels stock;
  SpriteSheetText timeLabel;
  SpriteBitmap portraitAlly, magicBar, backgroundHealthPlayer, portraitEnemy, enemySpellFrame;
  SpriteBitmap backgroundHealthIA, hearthAlly, hearthEnemy, manaIcon;
  SpriteHighlightButton pauseButton;
  SpriteBitmap soundButton;
  std::vector<std::unique_ptr<platform::Image>> limitLines;  // debug only

 private:
  void onSoundOverHandler();
};
