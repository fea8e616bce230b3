/*
 * Builds one castle's parts from the level's record and the tables, then advances them each frame.
 * The tables pair ids and pictures with member pointers, so the same loops create, update and
 * destroy the buildings and upgrade lines. init() has to run before update(), which uses the
 * buildings, lines and spells without null checks; the id lookups and destroy() do check. Stocks,
 * mana and their timers are members shared by the production steps here and the purchase code.
 */
#include "Castles/Castle.h"

#include <cstdint>
#include <span>
#include <utility>

#include "Buildings/CastleBuilding.h"
#include "Castles/CastleTables.h"
#include "Engine/Defines.h"
#include "Engine/Tick.h"
#include "Engine/UpMovingText.h"
#include "GUI/TooltipSprite.h"
#include "Platform/Services.h"
#include "Spells/Spell.h"

using namespace castle_tables;

namespace {

// The click area: fully transparent, or a faint white to see it while debugging.
constexpr std::uint32_t kClickAreaColor = Defines::DEBUG_MODE && Defines::DEBUG_OTHER ? 0x66FFFFFF : 0x00FFFFFF;
// A spell's name in one row.
constexpr int kTooltipCells = 18;

}  // namespace

// Takes ownership of both spells but keeps only a reference to the level, which must outlive the
// castle. The fires and the flag are made here, before any building exists, so their final
// placement has to wait until the castle building is there.
Castle::Castle(platform::Container* mainMC, double x, double y, platform::ColorTransform sideColor,
               std::unique_ptr<Spell> normal, std::unique_ptr<Spell> power, const LevelData& level)
    : CastleBase(mainMC),
      spell1(std::move(normal)),
      spell2(std::move(power)),
      color(sideColor),
      levelData(level),
      spawnX(x),
      spawnY(y),
      archer(mainMC, ARCHER),
      surrenderFlag(mainMC),
      surrenderFlagMask(mainMC) {
  command = DEFEND_COMMAND;
  makeFiresAndFlag();
}

// Defined here because the header only forward-declares the building and spell types, and
// unique_ptr needs the complete types to delete them.
Castle::~Castle() = default;

void Castle::init() {
  SpriteBitmap::init();
  createBuildings();
  // The free levels are raised before the castle's figures are read below, so health, mana limit
  // and mana rate are those of the pre-built level and not of level 1.
  buildBuildings();
  setMaxHealth(castle->currentHP());
  setHealth(castle->currentHP());
  maxMana = castle->currentManaLimit();
  mana = 0;
  manaTime = 0;
  manaTick = castle->currentManaTick();
  manaIncrement = castle->currentManaIncrement();
  // Clears the stock, so takeStock() has to come after init() or its amounts are lost.
  food = wood = mineral = 0;
  foodTimer = woodTimer = mineralTimer = 0;
  population = 0;
  archer.init();
  lockMana = -1;
}

void Castle::createBuildings() {
  createBitmap(CLICK_AREA_WIDTH, CLICK_AREA_HEIGHT, kClickAreaColor);
  const LevelData& l = levelData;
  // The scene and the sort list get plain references to a building that the castle goes on owning,
  // so those entries are good only while the castle lives.
  auto raiseOnField = [](Building& b, const Look& picture, const Look& icon) {
    b.loadGraphic(picture.picture, picture.x, picture.y, picture.width, picture.height);
    b.loadGraphicIcon(icon.picture, icon.x, icon.y, icon.width, icon.height);
    b.init();
    if (Defines::gameMC) Defines::gameMC->addChild(*b.sprite);
    if (Defines::sortMe) Defines::sortMe->push_back(&b);
  };
  castle = std::make_unique<CastleBuilding>(mainMC, l.castleDefinition, color);
  raiseOnField(*castle, kCastleLook, kMenuIcon(R::ImgMenuUpgradeCastle));
  // The castle starts at level 1, which already meets the castle-level test that canBuild() makes
  // for the first level of the barrack, stable and archery.
  castle->setCurrentUpgrade(1);
  for (const ResourceSite& site : kResourceSites) {
    auto& building = this->*site.building;
    building = std::make_unique<ResourceBuilding>(mainMC, l.*site.definition);
    raiseOnField(*building, site.look, kMenuIcon(site.icon));
  }
  for (const UnitSite& site : kUnitSites) {
    auto& building = this->*site.building;
    building = std::make_unique<UnitBuilding>(mainMC, l.*site.definition);
    raiseOnField(*building, site.look, kMenuIcon(site.icon));
  }
  for (const TurretSite& site : kTurretSites) {
    auto& turret = this->*site.turret;
    turret = std::make_unique<TurretBuilding>(mainMC, l.*site.definition);
    raiseOnField(*turret, kTurretLook, kTurretLook);
    turret->setVisible(turret->upgradeLimit() != 0);  // a level without the turret shows none
  }
  for (const UpgradeRule& line : kUpgradeRules) {
    auto upgrade = std::make_unique<Upgrade>(mainMC, l.*line.definition);
    upgrade->loadGraphic(line.picture, 0, 0, 60, 60);
    upgrade->init();
    this->*line.line = std::move(upgrade);
  }
}

void Castle::takeStock(const LevelData::Stock& stock) {
  food = stock.food;
  wood = stock.wood;
  mineral = stock.mineral;
  mana = stock.mana;
}

// The control takes over the tooltip, so nothing here has to free it.
void Castle::nameSpell(SpriteBitmap& control, const Spell& spell) {
  auto tooltip = std::make_unique<TooltipSprite>(mainMC, Defines::frontMC, kTooltipCells, 1);
  tooltip->text.setText(std::string(spell.name));
  control.setTooltip(std::move(tooltip));
}

// Only turret 2 depends on the picture's height; with a top of 100, turret 1 lands at 100 + 95 +
// 30 = 225 and turret 3 at 100 + 190 - 20 = 270.
void Castle::placeTurrets(double x, double top) {
  turret1->setX(x);
  turret1->setY(top + CLICK_AREA_HEIGHT / 2.0 + 30);
  turret2->setX(x);
  turret2->setY(top + kTurretLook.height + 40);
  turret3->setX(x);
  turret3->setY(top + CLICK_AREA_HEIGHT - 20);
}

void Castle::update() {
  SpriteBitmap::update();
  // Everything but the turrets (the last three), which act only while the battle runs.
  const auto all = buildings();
  for (Building* b : std::span(all).first(all.size() - 3)) b->update();
  for (const UpgradeRule& line : kUpgradeRules) (this->*line.line)->update();
  const bool running = gameStarted && !finishedGame;
  if (running) {
    turret1->update();
    turret2->update();
    turret3->update();
  }
  // A pause for upgrades freezes the fires, the flag, the spells and all production, while the
  // turrets above depend on the running battle alone.
  if (!Defines::pauseUpgrade) {
    for (auto& fire : castleFires) fire->update();
    surrenderFlag.update();
  }
  if (!Defines::pauseUpgrade && running) {
    spell1->update();
    spell2->update();
    produce(*farm, food, foodTimer);
    produce(*lumbermill, wood, woodTimer);
    produce(*foundry, mineral, mineralTimer);
    manaStep();
    // Cut after the mana step, so a gain cannot show above the cap: with a lock of 30, 28 + 5
    // becomes 33 and then 30. Zero is a real cap; only a negative value means none.
    if (lockMana >= 0 && mana > lockMana) mana = lockMana;
    nullMagicStep();
    archer.update(owner, castleLine(), archerOrigin());
  }
  // Paid purchases test the price before taking it, so a negative stock points to a change made
  // outside that test. The line is logged again on every update while it lasts.
  if (food < 0 || wood < 0 || mineral < 0) {
    platform::log("LOLOLOL RECURSOS NEGATIVOS: f: " + std::to_string(food) + " w: " + std::to_string(wood) +
                  " m: " + std::to_string(mineral));
  }
}

// The cap is tested before the yield, so one yield can pass 999 and the next
// tick sets the stock back to it.
void Castle::produce(ResourceBuilding& building, int& stock, double& timer) {
  const double period = building.currentResourceTick();
  // Without this, a period of zero would pay out on every frame.
  if (period <= 0) return;
  timer += Tick::ftime;
  if (timer < period) return;
  timer = 0;  // the time past the period is dropped
  if (stock >= MAX_STOCK) {
    stock = MAX_STOCK;
    return;
  }
  const int yield = building.currentResourceQuantity();
  stock += yield;
  // Only the player's side shows its gains; the computer's stock grows without a number.
  if (owner != ALLY) return;
  std::string text = "+";
  text += std::to_string(yield);
  if (UpMovingText* gain = getGreenText(text)) {
    gain->setX(building.x() - gain->width() / 2);
    gain->setY(building.topLeftCornerY());
  }
}

// The limit is tested before the gain, so mana may end above it: at 98 of 100 with an increment of
// 5 it reaches 103 and then stays until spent. The timer restarts even when nothing is added.
void Castle::manaStep() {
  manaTime += Tick::ftime;
  if (manaTime < manaTick) return;
  if (mana < maxMana) mana += manaIncrement;
  manaTime = 0;
}

int Castle::populationLimit() const { return castle ? castle->currentPopulationLimit() : 0; }
int Castle::castleLevel() const { return castle ? castle->currentUpgrade() : 0; }
// Before createBuildings() there is no castle building, and the click area's own position stands
// in for it.
double Castle::castleCenterX() const { return castle ? castle->centerSpriteX() : x(); }
double Castle::castleCenterY() const { return castle ? castle->centerSpriteY() : y(); }

const UnitDefinition* Castle::unitDefinition(unsigned unitId) const {
  const UnitKind* kind = kindOf(unitId);
  return kind ? &(levelData.*kind->definition) : nullptr;
}

// building() uses an id's distance from BUILDING_CASTLE as the index, and update() takes the last
// three for the turrets, so this order must follow the ids. Entries are null until
// createBuildings() has run.
std::array<Building*, 11> Castle::buildings() const {
  return {castle.get(),  farm.get(),     lumbermill.get(), foundry.get(), barrack.get(), stable.get(),
          archery.get(), workshop.get(), turret1.get(),    turret2.get(), turret3.get()};
}

// The buildings in the order of their ids.
Building* Castle::building(unsigned id) const {
  if (id < BUILDING_CASTLE || id > BUILDING_TURRET3) return nullptr;
  return buildings()[id - BUILDING_CASTLE];
}

Upgrade* Castle::upgradeLine(unsigned id) const {
  const UpgradeRule* line = lineOf(id);
  return line ? (this->*line->line).get() : nullptr;
}

// Buildings, lines and spells may still be null here if init() never ran. The fire list ends up
// empty, so setFires(), and with it hurt(), must not be called afterwards.
void Castle::destroy() {
  for (auto& fire : castleFires) fire->destroy();
  castleFires.clear();
  surrenderFlag.destroy();
  surrenderFlagMask.destroy();
  archer.destroy();
  for (Building* b : buildings()) {
    if (b) b->destroy();
  }
  for (const UpgradeRule& line : kUpgradeRules) {
    if (auto& upgrade = this->*line.line) upgrade->destroy();
  }
  if (spell1) spell1->destroy();
  if (spell2) spell2->destroy();
  SpriteBitmap::destroy();
}
