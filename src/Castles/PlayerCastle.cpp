/*
 * Joins the player's controls to the castle: presses on the field, the build menu and the order
 * and unit buttons end in calls to Castle for purchases, training and orders. A building bought
 * through buildingButtonHandler() is first settled by purchase(), and then the meters take the new
 * maxima or the unit bar gains a button. update() runs Castle's frame and then refreshes either
 * the menu or the battle controls, chosen by buildingMode, which changes together with the global
 * upgrade pause. init() has to come before update(), as it makes the spell buttons.
 */
#include "Castles/PlayerCastle.h"

#include <algorithm>

#include "Buildings/CastleBuilding.h"
#include "Buildings/ResourceBuilding.h"
#include "Buildings/TurretBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "Castles/CastleTables.h"
#include "Engine/Defines.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"
#include "Spells/NullMagic.h"
#include "Spells/Spell.h"
#include "Units/Unit.h"

namespace {

using L = LevelData;
using R = ResourcePool;

const CastleMeter::Look kHealthLook{R::ImgHealthBarFullAlly, R::ImgHealthBarEmpty, R::ImgFontPressStart2PBlack, 9, 10};
const CastleMeter::Look kManaLook{R::ImgManaBarFull, R::ImgManaBarEmpty, R::ImgFontPressStart2PNoSpaceWhite, 7, 8};
constexpr double kBarX = 14, kHealthBarY = 205, kManaBarY = 105;

// The castle's own layout, anchors relative to the castle building at C.
constexpr double kClickAreaX = 0, kClickAreaY = 150;
constexpr double kCastleX = 50, kCastleY = 300;
struct Offset {
  L::BuildingId id;
  double dx, dy;
};
// Offsets are added to the castle building's place: the barracks stand at (50 + 80, 300 - 20) =
// (130, 280).
constexpr Offset kLayout[] = {
    {L::BUILDING_FARM, -20, 126},   {L::BUILDING_LUMBERMILL, 55, 125}, {L::BUILDING_FOUNDRY, 14, 96},
    {L::BUILDING_BARRACK, 80, -20}, {L::BUILDING_ARCHERY, 30, 45},     {L::BUILDING_STABLE, -40, 23},
    {L::BUILDING_WORKSHOP, 69, 82},
};
constexpr double kTurretX = 165;

// The panels of a fresh castle, and those each castle level adds.
constexpr L::BuildingId kFirstPanels[] = {L::BUILDING_CASTLE,  L::BUILDING_FARM,    L::BUILDING_LUMBERMILL,
                                          L::BUILDING_FOUNDRY, L::BUILDING_ARCHERY, L::BUILDING_BARRACK};
constexpr L::BuildingId kLevel2Panels[] = {L::BUILDING_STABLE, L::BUILDING_TURRET1};
constexpr L::BuildingId kLevel3Panels[] = {L::BUILDING_TURRET2, L::BUILDING_TURRET3, L::BUILDING_WORKSHOP};

// The unit button a building's level brings.
struct Unlock {
  L::BuildingId building;
  int level;
  L::UnitId unit;
};
constexpr Unlock kUnlocks[] = {
    {L::BUILDING_FARM, 1, L::UNIT_VILLAGER},        {L::BUILDING_BARRACK, 1, L::UNIT_WARRIOR},
    {L::BUILDING_BARRACK, 2, L::UNIT_GOLEM},        {L::BUILDING_ARCHERY, 1, L::UNIT_ARCHER},
    {L::BUILDING_ARCHERY, 2, L::UNIT_CROSSBOWMAN},  {L::BUILDING_STABLE, 1, L::UNIT_HORSERIDER},
    {L::BUILDING_STABLE, 2, L::UNIT_ELEPHANTRIDER}, {L::BUILDING_WORKSHOP, 1, L::UNIT_BALLISTA},
};

struct UnitPicture {
  L::UnitId unit;
  const PictureAsset& picture;
};
// The first entry doubles as the fallback of addUnitButton(), so a change of order here changes
// that fallback.
constexpr UnitPicture kUnitPictures[] = {
    {L::UNIT_VILLAGER, R::ImgVillagerButton},
    {L::UNIT_WARRIOR, R::ImgWarriorButton},
    {L::UNIT_ARCHER, R::ImgArcherButton},
    {L::UNIT_HORSERIDER, R::ImgHorseRiderButton},
    {L::UNIT_BALLISTA, R::ImgBallistaButton},
    {L::UNIT_CROSSBOWMAN, R::ImgCrossbowManButton},
    {L::UNIT_ELEPHANTRIDER, R::ImgElephantRiderButton},
    {L::UNIT_GOLEM, R::ImgGolemButton},
};

constexpr double kSpell1X = 139, kSpell2X = 210, kSpellY = 9;
constexpr int kSpellWidth = 51, kSpellHeight = 54;
constexpr double kPriceOffsetX = 20, kPriceY = 64;
constexpr double kHaxCooldown = 3;
constexpr int kUpgradeButtonWidth = 40, kUpgradeButtonHeight = 43;
constexpr double kUpgradeButtonGap = 10;

}  // namespace

// The order callbacks read Defines::allies and the command when a button is pressed, not now, so
// they follow the state of the battle at that moment.
PlayerCastle::PlayerCastle(platform::Container* mainMC, double spawnX, double spawnY, platform::ColorTransform color,
                           std::unique_ptr<Spell> normal, std::unique_ptr<Spell> power, const LevelData& level)
    : Castle(mainMC, spawnX, spawnY, color, std::move(normal), std::move(power), level),
      menu(*this, mainMC, Defines::upgradeMC),
      unitBar(mainMC, Defines::uiMCBack),
      healthMeter(mainMC, ALLY, kHealthLook, Defines::gameMC, Defines::gameMC),
      manaMeter(mainMC, ALLY, kManaLook, Defines::uiMCBack, Defines::uiMCTop),
      orders(
          mainMC, [this] { unitAttack(*Defines::allies); }, [this] { unitDefend(*Defines::allies); },
          [this] { return command == ATTACK_COMMAND; }),
      castleButtonUpgrade(mainMC),
      spell1Text(mainMC),
      spell2Text(mainMC),
      titanicGuide(mainMC) {}

PlayerCastle::~PlayerCastle() = default;

// Null when there is no blue castle or when it is another kind of castle, so callers have to check
// the result.
PlayerCastle* PlayerCastle::inBattle() { return dynamic_cast<PlayerCastle*>(Defines::blueCastle); }

void PlayerCastle::init() {
  Castle::init();
  healthMeter.setMax(maxHealth());
  manaMeter.setMax(maxMana);
  buildingMode = false;
  // Makes the spell buttons that nameSpell() needs at the end of init().
  addMenuButtons();
  healthMeter.place(kBarX, kHealthBarY, kBarX + 3, kHealthBarY + 1);
  // Centres the number on the bar: with a bar 100 wide and a text 40 wide, x is 14 + 50 - 20 = 44.
  const double manaTextX = kBarX + manaMeter.bar.width() / 2 - manaMeter.text.width() / 2;
  manaMeter.place(kBarX, kManaBarY, manaTextX, kManaBarY + 2);

  castleButtonUpgrade.init();
  castleButtonUpgrade.loadGraphic(R::ImgUpgradeCastilloButton, 0, 0, kUpgradeButtonWidth, kUpgradeButtonHeight);
  castleButtonUpgrade.addAnimation("ready", {2}, 1, false);
  castleButtonUpgrade.play("ready");
  // Centred over the health bar, with its lower edge 10 pixels above it: y is 205 - 43 - 10 = 152.
  castleButtonUpgrade.setX(kBarX + healthMeter.bar.width() / 2 - kUpgradeButtonWidth / 2.0);
  castleButtonUpgrade.setY(kHealthBarY - kUpgradeButtonHeight - kUpgradeButtonGap);
  castleButtonUpgrade.sprite->on(platform::MouseEventType::Down,
                                 [this](const platform::MouseEvent&) { menuUpgradeHandler(); });
  if (Defines::gameUnsortedMC) Defines::gameUnsortedMC->addChild(*castleButtonUpgrade.sprite);

  owner = ALLY;
  updateBars();
  makePriceText(spell1Text, *spell1, kSpell1X);
  makePriceText(spell2Text, *spell2, kSpell2X);
  upgradeMenuDisabled = false;
  takeStock(levelData.allyStock);
  nameSpell(*spell1Button, *spell1);
  nameSpell(*spell2Button, *spell2);
}

void PlayerCastle::createBuildings() {
  Castle::createBuildings();
  // The castle object's own position is that of the area that opens the menu when pressed; the
  // castle building is placed separately below.
  setX(kClickAreaX);
  setY(kClickAreaY);
  castle->setX(kCastleX);
  castle->setY(kCastleY);
  for (const Offset& o : kLayout) {
    Building* b = building(o.id);
    b->setX(kCastleX + o.dx);
    b->setY(kCastleY + o.dy);
  }
  placeTurrets(kTurretX, kClickAreaY);
  for (TurretBuilding* turret : {turret1.get(), turret2.get(), turret3.get()}) turret->owner = ALLY;
  placeFiresAndFlag(FACING_RIGHT);
  // Runs after the buildings are made, because a panel refers to its building.
  for (L::BuildingId id : kFirstPanels) menu.addMenuButton(id);
}

void PlayerCastle::buildBuildings() { applyStartingCounts(levelData.allyStart); }

// An id that names a building takes the handler's way, so that meters and unit buttons keep up
// with the pre-built state. Any other id goes straight to purchase().
bool PlayerCastle::prebuild(unsigned id) { return building(id) ? buildingButtonHandler(id, true) : purchase(id, true); }

bool PlayerCastle::buildingButtonHandler(unsigned buildingID, bool cheat) {
  // A refused purchase leaves meters and unit buttons as they were.
  if (!purchase(buildingID, cheat)) return false;
  if (buildingID == BUILDING_CASTLE) {
    // A new castle level can change both maxima, so each meter gets its maximum first and then the
    // value to show against it.
    healthMeter.setMax(maxHealth());
    healthMeter.setBarValue(health());
    manaMeter.setMax(maxMana);
    manaMeter.setBarValue(mana);
  } else {
    // Read after the purchase, so the level looked up in kUnlocks is the one just reached.
    unlockUnitButton(buildingID, building(buildingID)->currentUpgrade());
  }
  return true;
}

bool PlayerCastle::buildCastle(bool cheat) {
  if (!Castle::buildCastle(cheat)) return false;
  // The level is read after the base has built. The exact comparison adds each group of panels
  // when its level is reached and not again at a later one; at other levels the menu stays as it
  // is.
  if (castleLevel() == 2) {
    for (L::BuildingId id : kLevel2Panels) menu.addMenuButton(id);
  } else if (castleLevel() == 3) {
    for (L::BuildingId id : kLevel3Panels) menu.addMenuButton(id);
  }
  return true;
}

void PlayerCastle::unlockUnitButton(unsigned buildingID, int level) {
  for (const Unlock& u : kUnlocks) {
    // The exact level keeps earlier buttons from being added twice: barracks reaching level 2
    // bring the golem and leave the warrior's button alone.
    if (u.building == buildingID && u.level == level) addUnitButton(u.unit);
  }
}

void PlayerCastle::addUnitButton(unsigned unitID) {
  const UnitPicture* shown = castle_tables::entryOf(kUnitPictures, &UnitPicture::unit, unitID);
  if (!shown) {
    platform::log("UNIDAD NO ENCONTRADA");
    shown = &kUnitPictures[0];
  }
  // Taken from the table entry, not from the argument, so that after the fallback the picture, the
  // cooldown and the unit trained still belong to the same kind.
  const unsigned kind = shown->unit;
  unitBar.addUnitButton(kind, shown->picture, unitDefinition(kind)->cooldown,
                        [this, kind] { unitButtonHandler(kind); });
}

bool PlayerCastle::unitButtonHandler(unsigned unitID, bool cheat) { return trainUnit(unitID, ALLY, cheat, false); }

void PlayerCastle::addMenuButtons() {
  platform::Container& area = *sprite;
  area.on(platform::MouseEventType::Down, [this](const platform::MouseEvent&) { menuUpgradeHandler(); });
  Defines::handCursorOver(area);
  menu.addFrame();
  // Relies on the upgrade ids being consecutive from the first to the last named here; destroy()
  // walks the same range. The id is captured by value, so each line reports its own.
  for (unsigned id = UPGRADE_WARRIOR_1; id <= UPGRADE_CROSSBOWMAN_2; ++id) {
    upgradeLine(id)->sprite->on(platform::MouseEventType::Down,
                                [this, id](const platform::MouseEvent&) { upgradeButtonHandler(id); });
  }
  orders.create(Defines::uiMCBack, Defines::topEyeCandy);
  spell1Button = makeSpellButton(*spell1, kSpell1X);
  spell2Button = makeSpellButton(*spell2, kSpell2X);
  unitBar.addWindow();
  titanicGuide.init();
  titanicGuide.loadGraphic(R::ImgTitanGuide, 0, 0, 719, 76);
  titanicGuide.addAnimation("none", {0}, 4, false);
  titanicGuide.addAnimation("start", {0, 1, 2}, 4, true);
  titanicGuide.play("none");
  // The guide is a sign to look at, so presses pass through it to whatever lies beneath.
  titanicGuide.sprite->setMouseEnabled(false);
  titanicGuide.sprite->setMouseChildren(false);
  titanicGuide.setX(43);
  titanicGuide.setY(404);
  titanicGuide.setVisible(false);
  if (Defines::uiMCTop) Defines::uiMCTop->addChild(*titanicGuide.sprite);
}

std::unique_ptr<SpellButton> PlayerCastle::makeSpellButton(Spell& spell, double x) {
  auto button = std::make_unique<SpellButton>(mainMC, spell, *spell.iconButton, R::ImgCooldownSpell, kSpellWidth,
                                              kSpellHeight, spell.cooldown, kSpellHeight);
  button->init();
  button->setX(x);
  button->setY(kSpellY);
  return button;
}

void PlayerCastle::makePriceText(SpriteSheetText& text, const Spell& spell, double x) {
  text.init();
  text.loadGraphicText(R::ImgFontPressStart2PBlue, 3, SpriteSheetText::ALIGN_RIGHT, 0, 0, 9, 10);
  // Written once, as no later refresh touches it. The boxes start 20 pixels right of their
  // buttons, at x 159 and 230.
  text.setText(std::to_string(spell.mana), SpriteSheetText::ALIGN_RIGHT);
  text.setX(x + kPriceOffsetX);
  text.setY(kPriceY);
  if (Defines::uiMCTop) Defines::uiMCTop->addChild(*text.sprite);
}

void PlayerCastle::update() {
  Castle::update();
  // While the menu is open the battle controls stand still, and the limiting of health and mana in
  // refreshBattleControls() waits too. The stock labels below are refreshed in both modes.
  if (buildingMode) {
    menu.refresh();
  } else {
    refreshBattleControls();
  }
  menu.labels.show(food, wood, mineral, population, populationLimit());
}

void PlayerCastle::refreshBattleControls() {
  castleButtonUpgrade.update();
  spell1Button->update();
  spell2Button->update();
  orders.update();
  healthMeter.text.update();
  manaMeter.text.update();
  titanicGuide.update();
  // Compares for any change at all, so the bar is set again in those frames where mana differs
  // from what it shows.
  if (manaMeter.bar.barValue != mana) manaMeter.setBarValue(mana);
  unitBar.update();
  // Asked afresh on each refresh, so the buttons follow canBuild() without being told of a change
  // in the castle; the spell buttons below do the same with canCast().
  for (auto& button : unitBar.unitButtons) button->setEnabled(canBuild(button->unitID));
  spell1Button->setEnabled(spell1->canCast());
  spell2Button->setEnabled(spell2->canCast());
  // Brings both values back into their range before the readings are written: health of -5 reads
  // 0, and mana of 105 with a maximum of 100 reads 100.
  setHealth(std::clamp(health(), 0.0, maxHealth()));
  mana = std::clamp(mana, 0.0, maxMana);
  updateBars();
}

void PlayerCastle::updateBars() {
  healthMeter.showReading(health(), maxHealth());
  manaMeter.showReading(mana, maxMana);
}

void PlayerCastle::updateBarValues() {
  healthMeter.show(health(), maxHealth());
  manaMeter.show(mana, maxMana);
}

void PlayerCastle::hurt(double damage, SpriteBasic* whoHurtMe, bool crit) {
  // The base settles the damage first; the bar then takes whatever health is left, so a hit that
  // costs nothing leaves it unchanged.
  Castle::hurt(damage, whoHurtMe, crit);
  healthMeter.setBarValue(health());  // below 0 shows an empty bar
}

// The locks last as long as the castle's effect: the buttons are updated after
// the effect ends in the same frame, so they end together.
void PlayerCastle::nullMagic(bool enable) {
  // A call that repeats the present state ends here, before lockRecharge() could start the
  // buttons' lock anew. The test has to come before the base call, which handles the effect
  // itself.
  if (enable == nullMagicEffect) return;
  Castle::nullMagic(enable);
  for (SpellButton* button : {spell1Button.get(), spell2Button.get()}) {
    lockRecharge(*button, enable, NullMagic::DURATION);
  }
}

Unit* PlayerCastle::addUnit(unsigned unitId, unsigned side, bool codAura) {
  // A unit added while titanicGrowth is set ends the guide that showTitanicGuide() started.
  if (titanicGrowth) {
    titanicGuide.play("none");
    titanicGuide.setVisible(false);
  }
  return Castle::addUnit(unitId, side, codAura);
}

void PlayerCastle::initializeUnit(Unit& unit) {
  placeInLane(unit, Defines::LEFT_LIMIT_DEFENCE, Defines::RIGHT_LIMIT_ATTACK);
}

void PlayerCastle::disableClicks(bool value) {
  unitBar.disableClicks(value);
  for (SpellButton* button : {spell1Button.get(), spell2Button.get()}) {
    // The buttons are null until init() has made them, so clicks can be switched before that.
    if (button && button->sprite) button->sprite->setMouseEnabled(!value);
  }
  orders.disableClicks(value);
}

void PlayerCastle::haxCooldown() {
  spell1Button->cooldownTick = kHaxCooldown;
  spell2Button->cooldownTick = kHaxCooldown;
}

void PlayerCastle::showTitanicGuide() {
  titanicGuide.setVisible(true);
  titanicGuide.play("start");
}

// buildingMode turns this castle's own update() to the menu, while Defines::pauseUpgrade is the
// global sign of the pause. Both have to change together, here and in hideUpgradeMenu().
void PlayerCastle::showUpgradeMenu() {
  menu.show();
  buildingMode = true;
  Defines::pauseUpgrade = true;
}

void PlayerCastle::hideUpgradeMenu() {
  menu.hide();
  buildingMode = false;
  Defines::pauseUpgrade = false;
}

void PlayerCastle::menuUpgradeHandler() {
  // Both the press area and the castle button arrive here, so the flag blocks both. A direct call
  // of showUpgradeMenu() does not ask it.
  if (!upgradeMenuDisabled) showUpgradeMenu();
}

void PlayerCastle::destroy() {
  // The handlers capture this castle, so they are taken off before any piece is destroyed.
  if (sprite) sprite->offAll();
  if (castleButtonUpgrade.sprite) castleButtonUpgrade.sprite->offAll();
  for (unsigned id = UPGRADE_WARRIOR_1; id <= UPGRADE_CROSSBOWMAN_2; ++id) {
    if (Upgrade* line = upgradeLine(id); line && line->sprite) line->sprite->offAll();
  }
  menu.destroy();
  orders.destroy();
  healthMeter.destroy();
  manaMeter.destroy();
  for (auto* button : {&spell1Button, &spell2Button}) {
    if (*button) (*button)->destroy();
  }
  castleButtonUpgrade.destroy();
  unitBar.destroy();
  spell1Text.destroy();
  spell2Text.destroy();
  titanicGuide.destroy();
  // Comes last, because the menu's panels refer to buildings and upgrade lines that belong to the
  // castle.
  Castle::destroy();
}
