/*
 * Builds the upgrade menu from a table of panels and scrolls them as one strip behind a fixed
 * mask. addFrame() sets up the fixed parts, then each addMenuButton() creates a panel, lays out
 * all columns again and widens the scroll range. Presses go back to the castle, which also decides
 * in refresh() what can be bought. The strip's x is the only scroll state, and both arrows take
 * their enabled look from it.
 */
#include "Castles/BuildMenu.h"

#include "Buildings/Building.h"
#include "Castles/CastleTables.h"
#include "Castles/PlayerCastle.h"
#include "Engine/Defines.h"
#include "Platform/Services.h"
#include "Platform/Tween.h"

namespace {

using L = LevelData;
using R = ResourcePool;

// The kind picks the panel class, the list that holds it and how many share a column: two Mini,
// one Full or three Micro.
enum class PanelKind { Mini, Full, Micro };

// One upgrade row of a unit building's panel: its title and its two lines.
struct Row {
  const char* title;
  Castle::UpgradeId first, second;
};
struct Panel {
  L::BuildingId id;
  PanelKind kind;
  const char* title;
  Row rows[2];
  // Only this many rows are filled. The workshop has one, so its second row has a null title and
  // must not be read.
  int rowCount;
};
// Panels are looked up by id, so the order here does not set the order on screen. The first entry
// doubles as the fallback for an unknown id.
constexpr Panel kPanels[] = {
    {L::BUILDING_CASTLE, PanelKind::Mini, "Castle", {}, 0},
    {L::BUILDING_FARM, PanelKind::Mini, "Farm", {}, 0},
    {L::BUILDING_LUMBERMILL, PanelKind::Mini, "Lumbermill", {}, 0},
    {L::BUILDING_FOUNDRY, PanelKind::Mini, "Foundry", {}, 0},
    {L::BUILDING_BARRACK,
     PanelKind::Full,
     "Barrack",
     {{"Warrior", Castle::UPGRADE_WARRIOR_1, Castle::UPGRADE_WARRIOR_2},
      {"Golem", Castle::UPGRADE_GOLEM_1, Castle::UPGRADE_GOLEM_2}},
     2},
    {L::BUILDING_ARCHERY,
     PanelKind::Full,
     "Archery",
     {{"Archer", Castle::UPGRADE_ARCHER_1, Castle::UPGRADE_ARCHER_2},
      {"CrossbowMan", Castle::UPGRADE_CROSSBOWMAN_1, Castle::UPGRADE_CROSSBOWMAN_2}},
     2},
    {L::BUILDING_STABLE,
     PanelKind::Full,
     "Stable",
     {{"Horse Rider", Castle::UPGRADE_HORSERIDER_1, Castle::UPGRADE_HORSERIDER_2},
      {"Elephant", Castle::UPGRADE_ELEPHANTRIDER_1, Castle::UPGRADE_ELEPHANTRIDER_2}},
     2},
    {L::BUILDING_WORKSHOP,
     PanelKind::Full,
     "Workshop",
     {{"Ballista", Castle::UPGRADE_BALLISTA_1, Castle::UPGRADE_BALLISTA_2}},
     1},
    {L::BUILDING_TURRET1, PanelKind::Micro, "Mid Turret", {}, 0},
    {L::BUILDING_TURRET2, PanelKind::Micro, "Top Turret", {}, 0},
    {L::BUILDING_TURRET3, PanelKind::Micro, "Bot Turret", {}, 0},
};

const Panel* panelOf(unsigned id) { return castle_tables::entryOf(kPanels, &Panel::id, id); }

constexpr double kTopRow = 35;
constexpr double kMiniGap = 7, kMicroGap = 3.4;
constexpr double kScrollSeconds = 0.1;
constexpr int kCloseSize = 59, kArrowWidth = 65, kArrowHeight = 71;
constexpr double kCloseX = 730, kCloseY = 10, kArrowY = 200;
constexpr double kWindowHeight = 480;

// Rounds up, so a part-filled column counts as a whole one: 4 panels by 2 give 2, 5 give 3, and 0
// give 0.
int ceilDiv(std::size_t n, int d) { return static_cast<int>((n + static_cast<std::size_t>(d) - 1) / d); }

}  // namespace

// The button handlers capture the castle by reference and this menu by address, so the castle must
// outlive the menu and the menu must not move.
BuildMenu::BuildMenu(PlayerCastle& castle, platform::Container* mainMC, platform::Container* layer)
    : upgradeMask(mainMC),
      background(mainMC),
      closeUpgradeMenu(
          mainMC, [&castle] { castle.menuUpgradeCloseHandler(); }, R::ImgCloseMenu, kCloseSize, kCloseSize),
      leftArrow(
          mainMC, [this] { leftArrowButtonHandler(); }, R::ImgLeftArrow, kArrowWidth, kArrowHeight),
      rightArrow(
          mainMC, [this] { rightArrowButtonHandler(); }, R::ImgRightArrow, kArrowWidth, kArrowHeight),
      upgradeStatusPlayer(mainMC),
      labels(mainMC),
      castle_(castle),
      mainMC_(mainMC),
      layer_(layer) {
  // The layer may be null. The menu then still holds its panels and its shown state, and show()
  // and hide() skip the display part.
  if (layer_) {
    layer_->addChild(upgradeNoMasked);
    layer_->addChild(upgradeMasked);
  }
}

void BuildMenu::addFrame() {
  background.init();
  background.loadGraphic(R::ImgUpgradeBackground);
  upgradeNoMasked.addChild(*background.sprite);
  closeUpgradeMenu.init();
  closeUpgradeMenu.setEnabled(true);
  closeUpgradeMenu.setX(kCloseX);
  closeUpgradeMenu.setY(kCloseY);
  upgradeNoMasked.addChild(*closeUpgradeMenu.sprite);
  upgradeStatusPlayer.init();
  upgradeStatusPlayer.loadGraphic(R::ImgResourceBarUpgrade);
  upgradeStatusPlayer.setX(70 + UPGRADE_MENU_SPACE);
  upgradeStatusPlayer.setY(1);
  upgradeNoMasked.addChild(*upgradeStatusPlayer.sprite);
  // The labels are placed from the bar's position, so the bar has to be positioned first.
  labels.create({.foodX = 40, .woodX = 120, .mineralX = 200, .populationX = 400, .y = 13, .populationCells = 5},
                upgradeStatusPlayer.x(), upgradeStatusPlayer.y(), &upgradeNoMasked);
  // The window stays where it is on the stage while the strip moves behind it.
  upgradeMask.init();
  // 3 columns of 202 and 2 gaps of 15 make 636. From x 85 the window ends at 721, which leaves the
  // close button at 730 outside it.
  const int windowWidth = VISIBLE_COLUMNS * UPGRADE_MENU_WIDTH + (VISIBLE_COLUMNS - 1) * UPGRADE_MENU_SPACE;
  upgradeMask.createBitmap(windowWidth, static_cast<int>(kWindowHeight), 0x000000, 0, 0, false);
  upgradeMask.setX(UPGRADE_MENU_POSITION);
  upgradeMask.setY(0);
  scrollingIncrement = UPGRADE_MENU_WIDTH + UPGRADE_MENU_SPACE;
  leftArrow.init();
  leftArrow.setX(0);
  leftArrow.setY(kArrowY);
  rightArrow.init();
  rightArrow.setX(Defines::stageWidth - kArrowWidth);
  rightArrow.setY(kArrowY);
  upgradeNoMasked.addChild(*leftArrow.sprite);
  upgradeNoMasked.addChild(*rightArrow.sprite);
  upgradeMasked.setMask(upgradeMask.sprite.get());
  // With no panels the strip's x and the right limit are both 0, so both arrows start disabled.
  applyArrowRule();
  hide();
}

// An unknown id is logged and shown as a full-size castle panel without upgrade rows, whose button
// acts on the castle building.
void BuildMenu::addMenuButton(unsigned buildingID) {
  const Panel* panel = panelOf(buildingID);
  if (!panel) {
    platform::log("CONSTRUCCION NO ENCONTRADA");
    panel = &kPanels[0];
  }
  Building* building = castle_.building(panel->id);
  if (!building || building->upgradeLimit() == 0) return;  // the level does not offer it
  auto handler = [this, id = panel->id] { castle_.buildingButtonHandler(id); };
  std::unique_ptr<MenuOption> option;
  if (!panelOf(buildingID) || panel->kind == PanelKind::Full) {
    // Row 0 fills entries 0 and 1, row 1 fills entries 2 and 3. A missing row leaves its pair null
    // and passes an empty title.
    Upgrade* u[4] = {};
    for (int row = 0; row < panel->rowCount; ++row) {
      u[2 * row] = castle_.upgradeLine(panel->rows[row].first);
      u[2 * row + 1] = castle_.upgradeLine(panel->rows[row].second);
    }
    option = std::make_unique<MenuOption>(mainMC_, &upgradeMasked, *building, panel->title, handler, panel->id,
                                          panel->rowCount > 0 ? panel->rows[0].title : "", u[0], u[1],
                                          panel->rowCount > 1 ? panel->rows[1].title : "", u[2], u[3]);
    option->init();
    menuButtons.push_back(std::move(option));
  } else if (panel->kind == PanelKind::Mini) {
    option = std::make_unique<MenuOptionMini>(mainMC_, &upgradeMasked, *building, panel->title, handler, panel->id);
    option->init();
    menuButtonsMini.push_back(std::move(option));
  } else {
    option = std::make_unique<MenuOptionMicro>(mainMC_, &upgradeMasked, *building, panel->title, handler, panel->id);
    option->init();
    menuButtonsMicro.push_back(std::move(option));
  }
  orderUpgradeMenu();
  const int columns = getMenuButtonsRows();
  // A column step is 202 + 15 = 217. With 7 columns, 4 lie beyond the window and the limit is
  // -868; with 3 or fewer it stays 0.
  if (columns >= VISIBLE_COLUMNS)
    UPGRADE_MENU_RIGHT_LIMIT = -static_cast<int>(scrollingIncrement) * (columns - VISIBLE_COLUMNS);
  applyArrowRule();
}

// This count must match the columns that orderUpgradeMenu() lays out, or the scroll limit would be
// off. Four Mini, four Full and three Micro panels give 2 + 4 + 1 = 7.
int BuildMenu::getMenuButtonsRows() const {
  return static_cast<int>(menuButtons.size()) + ceilDiv(menuButtonsMini.size(), 2) +
         ceilDiv(menuButtonsMicro.size(), 3);
}

// Recomputes every position, so panels may be added in any order. Positions are relative to the
// strip and hold at any scroll offset.
void BuildMenu::orderUpgradeMenu() {
  double x = UPGRADE_MENU_POSITION;
  bool first = true;
  // The first column opens at x 85 without a step, whichever kind comes first; the next ones
  // follow at 302 and 519.
  auto newColumn = [&] {
    if (!first) x += scrollingIncrement;
    first = false;
  };
  for (std::size_t i = 0; i < menuButtonsMini.size(); ++i) {
    MenuOption& panel = *menuButtonsMini[i];
    if (i % 2 == 0) newColumn();
    panel.setX(x);
    panel.setY(i % 2 == 0 ? kTopRow : kTopRow + panel.height() + kMiniGap);
  }
  for (auto& panel : menuButtons) {
    newColumn();
    panel->setX(x);
    panel->setY(kTopRow);
  }
  for (std::size_t i = 0; i < menuButtonsMicro.size(); ++i) {
    MenuOption& panel = *menuButtonsMicro[i];
    if (i % 3 == 0) newColumn();
    panel.setX(x);
    panel.setY(kTopRow + (panel.height() + kMicroGap) * static_cast<double>(i % 3));
  }
}

// The strip's x runs from 0, at the first column, down to the negative right limit. An arrow is
// enabled only while there is room left on its side.
void BuildMenu::applyArrowRule() {
  leftArrow.setEnabled(upgradeMasked.x() < 0);
  rightArrow.setEnabled(upgradeMasked.x() > UPGRADE_MENU_RIGHT_LIMIT);
}

void BuildMenu::scrollBy(double dx) {
  leftArrow.setEnabled(false);
  rightArrow.setEnabled(false);
  // Both arrows stay off for the length of the scroll, so a press during it does nothing.
  platform::Tweens::global().to(upgradeMasked, platform::kTweenX, static_cast<float>(upgradeMasked.x() + dx),
                                static_cast<float>(kScrollSeconds),
                                {.ease = platform::Ease::Linear, .onComplete = [this] { applyArrowRule(); }});
}

void BuildMenu::leftArrowButtonHandler() {
  // A step that would pass the end is refused whole, not shortened. At x 0 a step left would give
  // 217, so nothing moves.
  if (upgradeMasked.x() + scrollingIncrement > 0) return;
  scrollBy(scrollingIncrement);
}

void BuildMenu::rightArrowButtonHandler() {
  if (upgradeMasked.x() - scrollingIncrement < UPGRADE_MENU_RIGHT_LIMIT) return;
  scrollBy(-scrollingIncrement);
}

// Changes only the display and mouse input. The pause that goes with an open menu is not set here.
void BuildMenu::show() {
  shown_ = true;
  if (!layer_) return;
  layer_->setVisible(true);
  layer_->setMouseEnabled(true);
  layer_->setMouseChildren(true);
}

void BuildMenu::hide() {
  shown_ = false;
  if (!layer_) return;
  layer_->setVisible(false);
  layer_->setMouseEnabled(false);
  layer_->setMouseChildren(false);
}

void BuildMenu::refresh() {
  for (auto* list : {&menuButtons, &menuButtonsMini, &menuButtonsMicro}) {
    for (auto& panel : *list) {
      panel->update();
      // Asked again at each refresh, so a button follows what the castle can build at that moment.
      panel->upgradeButton->setEnabled(castle_.canBuild(panel->buildingID));
    }
  }
  leftArrow.update();
  rightArrow.update();
  upgradeStatusPlayer.update();
  closeUpgradeMenu.update();
  // Walks the ids as numbers, so the upgrade ids must stay consecutive between these two, and the
  // castle must have a line for each, since the result is not checked for null.
  for (unsigned id = Castle::UPGRADE_WARRIOR_1; id <= Castle::UPGRADE_CROSSBOWMAN_2; ++id) {
    castle_.upgradeLine(id)->setEnabled(castle_.canBuild(id));
  }
}

void BuildMenu::destroy() {
  // Comes first because a running scroll moves the strip and its completion calls back into this
  // menu's arrows, which are destroyed below.
  platform::Tweens::global().killTweensOf(&upgradeMasked);
  for (auto* list : {&menuButtons, &menuButtonsMini, &menuButtonsMicro}) {
    // Each panel is destroyed before clear() frees it, and the two containers are cleaned only
    // after everything they showed.
    for (auto& panel : *list) panel->destroy();
    list->clear();
  }
  closeUpgradeMenu.destroy();
  leftArrow.destroy();
  rightArrow.destroy();
  upgradeMask.destroy();
  upgradeStatusPlayer.destroy();
  labels.destroy();
  background.destroy();
  Defines::cleanMovieClip(&upgradeNoMasked);
  Defines::cleanMovieClip(&upgradeMasked);
}
