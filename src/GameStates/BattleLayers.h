#pragma once
// What a battle draws into and keeps its objects in: fifteen display layers,
// five lists and five pools. The battle screen owns them and publishes them in
// the hub while the battle lasts, so castles, units, spells and popups reach
// them there; outside a battle the hub's slots are empty.
//
// Bottom to top: the shaking world (backgroundMC, gameMC, gameUnsortedMC,
// textGameMC, spellsMC inside quakeMC), then uiMCBack, uiMCTop, topEyeCandy,
// upgradeMC, winPopupMC, lossPopupMC, resourceMC, helpMC and frontMC.
//
// No list is shortened while the battle lasts: free and dead objects stay, and
// whoever walks a list skips them by their flags.
#include <vector>

#include "Engine/GenericPooler.h"
#include "Engine/SpriteBasic.h"
#include "Engine/SpriteBitmap.h"
#include "Platform/Display.h"

struct BattleLayers {
  // Stacks the layers on the game layer and makes the decoration layers ignore the mouse.
  explicit BattleLayers(platform::Container& gameLayer);
  BattleLayers(const BattleLayers&) = delete;
  BattleLayers& operator=(const BattleLayers&) = delete;

  void publish();
  // Empties the hub's battle slots, the castles' included.
  static void unpublish();
  // Takes every child off every layer.
  void empty();

  platform::Container quakeMC, backgroundMC, gameMC, gameUnsortedMC, textGameMC, spellsMC;
  platform::Container uiMCBack, uiMCTop, topEyeCandy, upgradeMC, winPopupMC, lossPopupMC, resourceMC, helpMC, frontMC;

  std::vector<SpriteBasic*> entitiesGame, allies, enemies;
  std::vector<SpriteBitmap*> sortMe, sortMeText;

  GenericPooler poolerUnitAlly, poolerUnitEnemy, poolerRedText, poolerGreenText, poolerItems;
};
