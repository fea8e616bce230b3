#pragma once
// The player's modal build and upgrade menu: one panel per building the level
// offers, in columns behind a window three columns wide that scrolls a column
// at a time, above a status bar with the stock and population; the close button
// and the scroll arrows lie outside the window. While it is open the battle
// stands still (the hub's pauseUpgrade).
//
// Castle and resource panels stand two to a column, each unit building has a
// column of its own and the turrets stand three to a column, always in that
// order from left to right; a panel added later of an earlier kind pushes the
// later kinds one column to the right.
#include <memory>
#include <vector>

#include "Castles/MenuOption.h"
#include "Castles/StockLabels.h"
#include "Engine/SpriteBitmap.h"
#include "GUI/SpriteButton.h"
#include "GUI/SpriteHighlightButton.h"

class PlayerCastle;

class BuildMenu {
 public:
  static constexpr int UPGRADE_MENU_POSITION = 85;  // x of the first column
  static constexpr int UPGRADE_MENU_WIDTH = 202;    // a column
  static constexpr int UPGRADE_MENU_SPACE = 15;     // between columns
  static constexpr int VISIBLE_COLUMNS = 3;

  // The frame and the strip, empty, in `layer`.
  BuildMenu(PlayerCastle& castle, platform::Container* mainMC, platform::Container* layer);
  BuildMenu(const BuildMenu&) = delete;
  BuildMenu& operator=(const BuildMenu&) = delete;

  // The background, the close button, the status bar, the window and the
  // arrows; the menu is left closed.
  void addFrame();
  // The panel of a building, unless the level does not offer it.
  void addMenuButton(unsigned buildingID);
  void orderUpgradeMenu();
  // Columns in use.
  int getMenuButtonsRows() const;

  void show();
  void hide();
  bool shown() const { return shown_; }

  void leftArrowButtonHandler();
  void rightArrowButtonHandler();

  // The menu-mode refresh: panels, buttons, arrows and the upgrade icons' looks.
  void refresh();
  void destroy();

  platform::Container upgradeNoMasked;  // the fixed frame
  platform::Container upgradeMasked;    // the scrolling strip of panels
  SpriteBitmap upgradeMask;             // the window, fixed on the stage
  SpriteBitmap background;
  SpriteHighlightButton closeUpgradeMenu;
  SpriteButton leftArrow, rightArrow;
  SpriteBitmap upgradeStatusPlayer;
  StockLabels labels;  // kept up to date also while the menu is closed
  std::vector<std::unique_ptr<MenuOption>> menuButtons, menuButtonsMini, menuButtonsMicro;
  double scrollingIncrement = UPGRADE_MENU_WIDTH + UPGRADE_MENU_SPACE;
  int UPGRADE_MENU_RIGHT_LIMIT = 0;  // the lowest x the strip scrolls to

 private:
  void applyArrowRule();
  void scrollBy(double dx);

  PlayerCastle& castle_;
  platform::Container* mainMC_;
  platform::Container* layer_;
  bool shown_ = false;
};
