#pragma once
// The player's castle, blue, on the left (side ALLY): a Castle with every
// control the player uses in a battle. Its parts do the work: the build menu
// (BuildMenu), the training bar (UnitBar), the health and mana bars with their
// readings (CastleMeter), the attack and defend buttons (OrderButtons), and the two
// spell buttons with their prices. The castle's click area and the upgrade
// button above its health bar open the build menu.
//
// Controls act on a mouse press (the castle's own pictures) or on a click (the
// buttons); the battle screen switches them off while the battle is held and
// once it is decided. The tutorial reads the rectangles of the click area, the
// order buttons and the spell buttons, and opens the menu itself.
#include <memory>

#include "Castles/BuildMenu.h"
#include "Castles/Castle.h"
#include "Castles/CastleMeter.h"
#include "Castles/OrderButtons.h"
#include "Castles/SpellButton.h"
#include "Castles/UnitBar.h"
#include "Engine/SpriteSheetText.h"

class PlayerCastle : public Castle {
 public:
  PlayerCastle(platform::Container* mainMC, double spawnX, double spawnY, platform::ColorTransform color,
               std::unique_ptr<Spell> spell1, std::unique_ptr<Spell> spell2, const LevelData& levelData);
  ~PlayerCastle() override;

  // The player's castle of the battle in progress, or null.
  static PlayerCastle* inBattle();

  void init() override;
  void updateBarValues() override;
  void createBuildings() override;
  void buildBuildings() override;
  void update() override;
  void nullMagic(bool enable) override;
  void hurt(double damage, SpriteBasic* whoHurtMe = nullptr, bool crit = false) override;
  void destroy() override;
  // A castle level-up that also brings the panels its level opens.
  bool buildCastle(bool cheat = false) override;
  using Castle::addUnit;
  // Hides the titan hint when this unit takes the pending growth.
  Unit* addUnit(unsigned unitId, unsigned side, bool codAura) override;
  void initializeUnit(Unit& unit) override;

  // The health and mana texts.
  void updateBars();
  // The unit, spell and order buttons refuse (true) or take (false) the mouse;
  // only those that exist now.
  void disableClicks(bool value);
  // Both spell buttons recharge in 3 seconds from now on.
  void haxCooldown();
  void showTitanicGuide() override;

  // The build menu. Opening it holds the battle; nothing but the mouse handler
  // looks at upgradeMenuDisabled, so the tutorial can open it while the battle
  // is held.
  void showUpgradeMenu();
  void hideUpgradeMenu();
  void menuUpgradeHandler();
  void menuUpgradeCloseHandler() { hideUpgradeMenu(); }
  SpriteHighlightButton& closeUpgradeMenu() { return menu.closeUpgradeMenu; }

  // A panel's BUILD/UPGRADE: buys the level and, when it did, what the level
  // unlocks (panels, unit buttons, bars).
  bool buildingButtonHandler(unsigned buildingID, bool cheat = false);
  bool castleButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_CASTLE, cheat); }
  bool farmButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_FARM, cheat); }
  bool lumbermillButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_LUMBERMILL, cheat); }
  bool foundryButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_FOUNDRY, cheat); }
  bool barrackButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_BARRACK, cheat); }
  bool archeryButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_ARCHERY, cheat); }
  bool stableButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_STABLE, cheat); }
  bool workshopButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_WORKSHOP, cheat); }
  bool turret1ButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_TURRET1, cheat); }
  bool turret2ButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_TURRET2, cheat); }
  bool turret3ButtonHandler(bool cheat = false) { return buildingButtonHandler(BUILDING_TURRET3, cheat); }
  // A press on an upgrade icon buys the line's next level, if the buy test allows.
  bool upgradeButtonHandler(unsigned upgradeID) { return purchase(upgradeID, false); }
  // A unit button trains its kind for the player.
  bool unitButtonHandler(unsigned unitID, bool cheat = false);
  void addUnitButton(unsigned unitID);

  bool buildingMode = false;         // the build menu is open
  bool upgradeMenuDisabled = false;  // the mouse does not open the menu

  BuildMenu menu;
  UnitBar unitBar;
  CastleMeter healthMeter, manaMeter;
  OrderButtons orders;
  SpriteBitmap castleButtonUpgrade;
  std::unique_ptr<SpellButton> spell1Button, spell2Button;
  SpriteSheetText spell1Text, spell2Text;
  SpriteBitmap titanicGuide;

  // The order buttons, for the tutorial.
  SpriteBitmap& attackButton() { return orders.attackButton; }
  SpriteBitmap& defendButton() { return orders.defendButton; }

 protected:
  bool prebuild(unsigned id) override;

 private:
  void addMenuButtons();
  void unlockUnitButton(unsigned buildingID, int level);
  std::unique_ptr<SpellButton> makeSpellButton(Spell& spell, double x);
  void makePriceText(SpriteSheetText& text, const Spell& spell, double x);
  void refreshBattleControls();
};
