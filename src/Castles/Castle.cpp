#include "Castles/Castle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "Buildings/CastleBuilding.h"
#include "Buildings/ResourceBuilding.h"
#include "Buildings/TurretBuilding.h"
#include "Buildings/UnitBuilding.h"
#include "Engine/BitmapCache.h"
#include "Engine/Defines.h"
#include "Engine/GenericPooler.h"
#include "Engine/Tick.h"
#include "Engine/UpMovingText.h"
#include "Platform/Services.h"
#include "Spells/NullMagic.h"
#include "Spells/Spell.h"
#include "Units/Unit.h"
#include "Units/UnitFactory.h"

namespace {

using L = LevelData;
using R = ResourcePool;

// The click area: fully transparent, or a faint white to see it while debugging.
constexpr std::uint32_t kClickAreaColor = Defines::DEBUG_MODE && Defines::DEBUG_OTHER ? 0x66FFFFFF : 0x00FFFFFF;

// Every building's picture and menu icon: offsets from its anchor, frame size.
struct Look {
  const PictureAsset& picture;
  double x, y;
  int width, height;
};
constexpr Look kMenuIcon(const PictureAsset& picture) { return {picture, -90, -55, 180, 110}; }
constexpr Look kCastleLook{R::ImgCastillo, -54, -86, 118, 91};
constexpr Look kTurretLook{R::ImgTurret, -18, -63, 36, 63};

// The castle's other structures, in the order they are made.
struct ResourceSite {
  std::unique_ptr<ResourceBuilding> Castle::*building;
  ResourceBuildingDefinition LevelData::*definition;
  Look look;
  const PictureAsset& icon;
};
const ResourceSite kResourceSites[] = {
    {&Castle::farm, &L::farmDefinition, {R::ImgFarm, -33, -45, 75, 43}, R::ImgMenuUpgradeFarm},
    {&Castle::lumbermill, &L::lumbermillDefinition, {R::ImgLumbermill, -33, -45, 75, 46}, R::ImgMenuUpgradeLumbermill},
    {&Castle::foundry, &L::foundryDefinition, {R::ImgFoundry, -33, -45, 75, 48}, R::ImgMenuUpgradeFoundry},
};
struct UnitSite {
  std::unique_ptr<UnitBuilding> Castle::*building;
  BuildingDefinition LevelData::*definition;
  Look look;
  const PictureAsset& icon;
};
const UnitSite kUnitSites[] = {
    {&Castle::barrack, &L::barrackDefinition, {R::ImgBarrack, -32, -45, 59, 46}, R::ImgMenuUpgradeBarrack},
    {&Castle::archery, &L::archeryDefinition, {R::ImgArchery, -49, -50, 83, 44}, R::ImgMenuUpgradeArchery},
    {&Castle::stable, &L::stableDefinition, {R::ImgStable, -49, -50, 98, 53}, R::ImgMenuUpgradeStable},
    {&Castle::workshop, &L::workshopDefinition, {R::ImgWorkshop, -49, -50, 83, 44}, R::ImgMenuUpgradeWorkshop},
};
struct TurretSite {
  std::unique_ptr<TurretBuilding> Castle::*turret;
  BuildingDefinition LevelData::*definition;
};
const TurretSite kTurretSites[] = {{&Castle::turret1, &L::turret1Definition},
                                   {&Castle::turret2, &L::turret2Definition},
                                   {&Castle::turret3, &L::turret3Definition}};

// The fourteen upgrade lines in the order they are made, with the unit building
// and its level that each needs.
struct UpgradeRule {
  Castle::UpgradeId id;
  std::unique_ptr<Upgrade> CastleBase::*line;
  UpgradeDefinition LevelData::*definition;
  const PictureAsset& picture;
  L::BuildingId building;
  int buildingLevel;  // strictly above this
};
constexpr UpgradeRule kUpgradeRules[] = {
    {Castle::UPGRADE_WARRIOR_1, &CastleBase::upgradeWarriorDamage, &L::upgradeWarriorDamageDefinition,
     R::ImgUpgradeWarriorDamage, L::BUILDING_BARRACK, 0},
    {Castle::UPGRADE_WARRIOR_2, &CastleBase::upgradeWarriorHP, &L::upgradeWarriorHPDefinition, R::ImgUpgradeWarriorLife,
     L::BUILDING_BARRACK, 0},
    {Castle::UPGRADE_GOLEM_1, &CastleBase::upgradeGolemDamage, &L::upgradeGolemDamageDefinition,
     R::ImgUpgradeGolemDamage, L::BUILDING_BARRACK, 1},
    {Castle::UPGRADE_GOLEM_2, &CastleBase::upgradeGolemSpeed, &L::upgradeGolemSpeedDefinition, R::ImgUpgradeGolemSpeed,
     L::BUILDING_BARRACK, 1},
    {Castle::UPGRADE_ARCHER_1, &CastleBase::upgradeArcherRange, &L::upgradeArcherRangeDefinition,
     R::ImgUpgradeArcherRange, L::BUILDING_ARCHERY, 0},
    {Castle::UPGRADE_ARCHER_2, &CastleBase::upgradeArcherSpeed, &L::upgradeArcherSpeedDefinition,
     R::ImgUpgradeArcherSpeed, L::BUILDING_ARCHERY, 0},
    {Castle::UPGRADE_BALLISTA_1, &CastleBase::upgradeBallistaAttackSpeed, &L::upgradeBallistaAttackSpeedDefinition,
     R::ImgUpgradeBallistaAttackSpeed, L::BUILDING_WORKSHOP, 0},
    {Castle::UPGRADE_BALLISTA_2, &CastleBase::upgradeBallistaHP, &L::upgradeBallistaHPDefinition,
     R::ImgUpgradeBallistaLife, L::BUILDING_WORKSHOP, 0},
    {Castle::UPGRADE_CROSSBOWMAN_1, &CastleBase::upgradeCrossbowManAttackSpeed,
     &L::upgradeCrossbowManAttackSpeedDefinition, R::ImgUpgradeCrossbowManAttackSpeed, L::BUILDING_ARCHERY, 1},
    {Castle::UPGRADE_CROSSBOWMAN_2, &CastleBase::upgradeCrossbowManHP, &L::upgradeCrossbowManHPDefinition,
     R::ImgUpgradeCrossbowManLife, L::BUILDING_ARCHERY, 1},
    {Castle::UPGRADE_ELEPHANTRIDER_1, &CastleBase::upgradeElephantRiderDamage, &L::upgradeElephantRiderDamageDefinition,
     R::ImgUpgradeElephantRiderDamage, L::BUILDING_STABLE, 1},
    {Castle::UPGRADE_ELEPHANTRIDER_2, &CastleBase::upgradeElephantRiderHP, &L::upgradeElephantRiderHPDefinition,
     R::ImgUpgradeElephantRiderLife, L::BUILDING_STABLE, 1},
    {Castle::UPGRADE_HORSERIDER_1, &CastleBase::upgradeHorseRiderDamage, &L::upgradeHorseRiderDamageDefinition,
     R::ImgUpgradeHorseRiderDamage, L::BUILDING_STABLE, 0},
    {Castle::UPGRADE_HORSERIDER_2, &CastleBase::upgradeHorseRiderSpeed, &L::upgradeHorseRiderSpeedDefinition,
     R::ImgUpgradeHorseRiderSpeed, L::BUILDING_STABLE, 0},
};

const UpgradeRule* lineOf(unsigned id) {
  for (const UpgradeRule& line : kUpgradeRules) {
    if (line.id == id) return &line;
  }
  return nullptr;
}

// The unit kinds and the level's record of each.
struct UnitKind {
  L::UnitId id;
  UnitDefinition LevelData::*definition;
};
constexpr UnitKind kUnitKinds[] = {
    {L::UNIT_VILLAGER, &L::villagerDefinition},     {L::UNIT_WARRIOR, &L::warriorDefinition},
    {L::UNIT_GOLEM, &L::golemDefinition},           {L::UNIT_BALLISTA, &L::ballistaDefinition},
    {L::UNIT_HORSERIDER, &L::horseRiderDefinition}, {L::UNIT_ELEPHANTRIDER, &L::elephantRiderDefinition},
    {L::UNIT_ARCHER, &L::archerDefinition},         {L::UNIT_CROSSBOWMAN, &L::crossbowManDefinition},
};

const UnitKind* kindOf(unsigned id) {
  for (const UnitKind& kind : kUnitKinds) {
    if (kind.id == id) return &kind;
  }
  return nullptr;
}

// The starting counts, in the order a castle applies them: every building
// before the upgrade lines, so that each line finds its building.
using Counts = LevelData::StartingCounts;
struct StartingCount {
  int Counts::*count;
  unsigned id;
};
constexpr StartingCount kStartingCounts[] = {
    {&Counts::castle, L::BUILDING_CASTLE},
    {&Counts::farm, L::BUILDING_FARM},
    {&Counts::lumbermill, L::BUILDING_LUMBERMILL},
    {&Counts::foundry, L::BUILDING_FOUNDRY},
    {&Counts::barrack, L::BUILDING_BARRACK},
    {&Counts::archery, L::BUILDING_ARCHERY},
    {&Counts::stable, L::BUILDING_STABLE},
    {&Counts::workshop, L::BUILDING_WORKSHOP},
    {&Counts::turret1, L::BUILDING_TURRET1},
    {&Counts::turret2, L::BUILDING_TURRET2},
    {&Counts::turret3, L::BUILDING_TURRET3},
    {&Counts::upgradeWarriorDamage, Castle::UPGRADE_WARRIOR_1},
    {&Counts::upgradeWarriorHP, Castle::UPGRADE_WARRIOR_2},
    {&Counts::upgradeGolemDamage, Castle::UPGRADE_GOLEM_1},
    {&Counts::upgradeGolemSpeed, Castle::UPGRADE_GOLEM_2},
    {&Counts::upgradeArcherRange, Castle::UPGRADE_ARCHER_1},
    {&Counts::upgradeArcherSpeed, Castle::UPGRADE_ARCHER_2},
    {&Counts::upgradeBallistaAttackSpeed, Castle::UPGRADE_BALLISTA_1},
    {&Counts::upgradeBallistaHP, Castle::UPGRADE_BALLISTA_2},
    {&Counts::upgradeCrossbowManAttackSpeed, Castle::UPGRADE_CROSSBOWMAN_1},
    {&Counts::upgradeCrossbowManHP, Castle::UPGRADE_CROSSBOWMAN_2},
    {&Counts::upgradeHorseRiderDamage, Castle::UPGRADE_HORSERIDER_1},
    {&Counts::upgradeHorseRiderSpeed, Castle::UPGRADE_HORSERIDER_2},
    {&Counts::upgradeElephantRiderDamage, Castle::UPGRADE_ELEPHANTRIDER_1},
    {&Counts::upgradeElephantRiderHP, Castle::UPGRADE_ELEPHANTRIDER_2},
};

// The castle-level tier of a unit building: the first level needs nothing
// beyond the starting castle, the second the castle level given here; a third
// could only be had free.
int secondLevelTier(unsigned id) { return id == L::BUILDING_ARCHERY ? 2 : 4; }

// Fires: the first six burn at half size.
constexpr int kSmallFires = 6;
constexpr double kSmallFireScale = 0.5;
constexpr double kFlagScale = 0.5;
constexpr double kFlagWidth = 60 * kFlagScale, kFlagHeight = 210 * kFlagScale;

// A hit's number: the damage as it is, cut to one decimal when it has more.
std::string damageText(double damage) {
  char text[32];
  const double rounded = std::round(damage);
  if (std::fabs(damage - rounded) < 1e-9) {
    std::snprintf(text, sizeof text, "%.0f", rounded);
  } else {
    std::snprintf(text, sizeof text, "%.1f", std::trunc(damage * 10) / 10);
  }
  return text;
}

double random01() { return platform::services().random->next(); }

}  // namespace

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
  for (int i = 0; i < FIRES; ++i) {
    auto fire = std::make_unique<SpriteBitmap>(mainMC);
    fire->init();
    fire->loadGraphic(R::ImgDeathFire, -15, -50, 29, 50);
    fire->addAnimation("standby", {0}, 60, false);
    fire->addAnimation("fire", {0, 1, 2, 3}, 12, true);
    fire->play("fire", false, true);
    if (i < kSmallFires) {
      fire->setScaleX(kSmallFireScale);
      fire->setScaleY(kSmallFireScale);
    }
    fire->setX(random01() * Defines::stageWidth);
    fire->setY(random01() * Defines::stageHeight);
    fire->setVisible(false);
    if (Defines::gameMC) Defines::gameMC->addChild(*fire->sprite);
    castleFires.push_back(std::move(fire));
  }
  surrenderFlag.init();
  surrenderFlag.loadGraphic(R::ImgFlag, 0, 0, 60, 210);
  surrenderFlag.addAnimation("normal", {0, 1, 2, 3}, 16, true);
  surrenderFlag.addAnimation("none", {0}, 60, true);
  surrenderFlag.play("normal");
  surrenderFlag.setScaleX(kFlagScale);
  surrenderFlag.setScaleY(kFlagScale);
  surrenderFlag.setVisible(false);
  if (Defines::backgroundMC) Defines::backgroundMC->addChild(*surrenderFlag.sprite);
  surrenderFlagMask.init();
  surrenderFlagMask.createBitmap(static_cast<int>(kFlagWidth), static_cast<int>(kFlagHeight), 0x000000, 0, 0, false);
  if (Defines::gameMC) Defines::gameMC->addChild(*surrenderFlagMask.sprite);
  surrenderFlag.sprite->setMask(surrenderFlagMask.sprite.get());
}

Castle::~Castle() = default;

void Castle::init() {
  SpriteBitmap::init();
  createBuildings();
  buildBuildings();
  setMaxHealth(castle->currentHP());
  setHealth(castle->currentHP());
  maxMana = castle->currentManaLimit();
  mana = 0;
  manaTime = 0;
  manaTick = castle->currentManaTick();
  manaIncrement = castle->currentManaIncrement();
  food = wood = mineral = 0;
  foodTimer = woodTimer = mineralTimer = 0;
  population = 0;
  archer.init();
  lockMana = -1;
}

void Castle::createBuildings() {
  createBitmap(CLICK_AREA_WIDTH, CLICK_AREA_HEIGHT, kClickAreaColor);
  const LevelData& l = levelData;
  auto raiseOnField = [](Building& b, const Look& picture, const Look& icon) {
    b.loadGraphic(picture.picture, picture.x, picture.y, picture.width, picture.height);
    b.loadGraphicIcon(icon.picture, icon.x, icon.y, icon.width, icon.height);
    b.init();
    if (Defines::gameMC) Defines::gameMC->addChild(*b.sprite);
    if (Defines::sortMe) Defines::sortMe->push_back(&b);
  };
  castle = std::make_unique<CastleBuilding>(mainMC, l.castleDefinition, color);
  raiseOnField(*castle, kCastleLook, kMenuIcon(R::ImgMenuUpgradeCastle));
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

void Castle::placeFiresAndFlag(unsigned facing) {
  const double left = castle->topLeftCornerX(), top = castle->topLeftCornerY();
  const double w = castle->width(), h = castle->height();
  for (auto& fire : castleFires) {
    fire->setX(left + random01() * w);
    fire->setY(top + h / 2 + random01() * h / 2);
  }
  surrenderFlag.setX(castle->x());
  surrenderFlag.setY(castle->y());
  surrenderFlag.setFacing(facing);
  surrenderFlagMask.setX(castle->x());
  surrenderFlagMask.setY(castle->y() - kFlagHeight - FLAG_MASK_GAP);
  surrenderFlagMask.setFacing(facing);
}

void Castle::applyStartingCounts(const LevelData::StartingCounts& counts) {
  for (const StartingCount& entry : kStartingCounts) {
    for (int n = 0; n < counts.*entry.count; ++n) prebuild(entry.id);
  }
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
    if (lockMana >= 0 && mana > lockMana) mana = lockMana;
    nullMagicStep();
    archer.update(owner, castleLine(), archerOrigin());
  }
  if (food < 0 || wood < 0 || mineral < 0) {
    platform::log("LOLOLOL RECURSOS NEGATIVOS: f: " + std::to_string(food) + " w: " + std::to_string(wood) +
                  " m: " + std::to_string(mineral));
  }
}

// The cap is tested before the yield, so one yield can pass 999 and the next
// tick sets the stock back to it.
void Castle::produce(ResourceBuilding& building, int& stock, double& timer) {
  const double period = building.currentResourceTick();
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
  if (owner != ALLY) return;
  if (UpMovingText* gain = getGreenText("+" + std::to_string(yield))) {
    gain->setX(building.x() - gain->width() / 2);
    gain->setY(building.topLeftCornerY());
  }
}

void Castle::manaStep() {
  manaTime += Tick::ftime;
  if (manaTime < manaTick) return;
  if (mana < maxMana) mana += manaIncrement;
  manaTime = 0;
}

void Castle::nullMagicStep() {
  if (!nullMagicEffect) return;
  nullMagicTimer += Tick::ftime;
  if (nullMagicTimer > NullMagic::DURATION) nullMagic(false);
}

double Castle::castleLine() const { return owner == ALLY ? Defines::LEFT_LIMIT_CASTLE : Defines::RIGHT_LIMIT_CASTLE; }

// The archer stands on the castle building's wall, facing the enemy.
ShotOrigin Castle::archerOrigin() const {
  const bool ally = owner == ALLY;
  return {castle->centerSpriteX() + (ally ? 4 : 2), castle->centerSpriteY() - 36, ally ? FACING_RIGHT : FACING_LEFT};
}

void Castle::searchTarget() { archer.searchTarget(owner, castleLine()); }
bool Castle::isTargetOnRange() const { return archer.isTargetOnRange(owner, castleLine()); }

void Castle::kill(bool) { alive = false; }

template <class Structure>
bool Castle::pricesMet(const Structure& s) const {
  return food >= s.currentFoodRequirement() && wood >= s.currentWoodRequirement() &&
         mineral >= s.currentMineralRequirement();
}

bool Castle::canBuild(unsigned id, bool cheatResources, bool cheatPopulation) const {
  const bool free = cheatResources;
  if (const UnitKind* kind = kindOf(id)) {
    const UnitDefinition& d = levelData.*kind->definition;
    const bool paid = free || (food >= d.food && wood >= d.wood && mineral >= d.mineral);
    const bool room = (cheatPopulation && id == UNIT_VILLAGER) || population + d.population <= populationLimit();
    return paid && room;
  }
  if (const UpgradeRule* line = lineOf(id)) {
    const Upgrade& upgrade = *(this->*line->line);
    return upgrade.canUpgrade() && building(line->building)->currentUpgrade() > line->buildingLevel &&
           (free || pricesMet(upgrade));
  }
  const Building* b = building(id);
  if (!b || !b->canUpgrade() || !(free || pricesMet(*b))) return false;
  if (id != BUILDING_BARRACK && id != BUILDING_STABLE && id != BUILDING_ARCHERY) return true;
  const int level = b->currentUpgrade();
  return free || (level < 1 && castleLevel() >= 1) || (level < 2 && castleLevel() >= secondLevelTier(id));
}

void Castle::pay(int foodPrice, int woodPrice, int mineralPrice) {
  food -= foodPrice;
  wood -= woodPrice;
  mineral -= mineralPrice;
}

template <class Structure>
bool Castle::raiseLevel(Structure& s, unsigned id, bool cheat) {
  if (!canBuild(id, cheat)) return false;
  if (!cheat) pay(s.currentFoodRequirement(), s.currentWoodRequirement(), s.currentMineralRequirement());
  s.setCurrentUpgrade(s.currentUpgrade() + 1);
  return true;
}

bool Castle::raise(unsigned id, bool cheat) {
  if (Upgrade* line = upgradeLine(id)) return raiseLevel(*line, id, cheat);
  if (Building* b = building(id)) return raiseLevel(*b, id, cheat);
  return false;
}

bool Castle::purchase(unsigned id, bool cheat) { return id == BUILDING_CASTLE ? buildCastle(cheat) : raise(id, cheat); }

bool Castle::buildCastle(bool cheat) {
  if (!raise(BUILDING_CASTLE, cheat)) return false;
  castleLevelUp();
  return true;
}

// The castle keeps the damage it had: the new level adds its extra hit points
// to the health, and mana is not cut by a lower ceiling.
void Castle::castleLevelUp() {
  manaTick = castle->currentManaTick();
  manaIncrement = castle->currentManaIncrement();
  maxMana = castle->currentManaLimit();
  setFires();  // still with the old maximum, so the fires shown stay as they were
  const double gained = castle->currentHP() - maxHealth();
  setMaxHealth(castle->currentHP());
  setHealth(health() + gained);
}

bool Castle::trainUnit(unsigned unitId, unsigned side, bool cheatResources, bool cheatPopulation, bool codAura) {
  if (!canBuild(unitId, cheatResources, cheatPopulation)) return false;
  const UnitDefinition& d = *unitDefinition(unitId);
  addUnit(unitId, side, codAura);  // in the field before the price is taken
  if (!cheatResources) pay(d.food, d.wood, d.mineral);
  population += d.population;  // also for a free unit, and past the limit
  return true;
}

Unit* Castle::getUnit(unsigned unitId, unsigned side) {
  const bool ally = side == ALLY;
  GenericPooler* pool = ally ? Defines::poolerUnitAlly : Defines::poolerUnitEnemy;
  if (!pool) return nullptr;
  return recycleUnit(*pool, unitId, mainMC, ally ? ALLY : ENEMY, color);
}

Unit* Castle::addUnit(unsigned unitId, unsigned side, bool codAura) {
  Unit* unit = getUnit(unitId, side);
  if (!unit) return nullptr;
  unit->population = unitDefinition(unitId)->population;
  unit->init();
  initializeUnit(*unit);
  if (command == ATTACK_COMMAND) {
    unit->attack();
  } else if (command == DEFEND_COMMAND) {
    unit->defend();
  }
  if (codAura) unit->playCodBuff();
  if (titanicGrowth) {
    unit->titanicGrowth(true);
    titanicGrowth = false;
  }
  return unit;
}

UpMovingText* Castle::getGreenText(const std::string& text) {
  if (!Defines::poolerGreenText) return nullptr;
  auto [made, number] = Defines::poolerGreenText->recycle<UpMovingText>(mainMC, owner);
  if (made) {
    if (Defines::textGameMC) Defines::textGameMC->addChild(*number->sprite);
    if (Defines::entitiesGame) Defines::entitiesGame->push_back(number);
    if (Defines::sortMeText) Defines::sortMeText->push_back(number);
    number->init();
    number->loadGraphicText(R::ImgFontPressStart2PGreen, 4, SpriteSheetText::ALIGN_CENTER, 0, 0, 9, 10);
  }
  number->init();
  number->velocityY = -50;
  number->dragY = 30;
  number->setText(text, SpriteSheetText::ALIGN_CENTER);
  return number;
}

UpMovingText* Castle::getRedText(const std::string& text) {
  if (!Defines::poolerRedText) return nullptr;
  auto [made, number] = Defines::poolerRedText->recycle<UpMovingText>(mainMC, owner);
  if (made) {
    if (Defines::textGameMC) Defines::textGameMC->addChild(*number->sprite);
    if (Defines::entitiesGame) Defines::entitiesGame->push_back(number);
    if (Defines::sortMeText) Defines::sortMeText->push_back(number);
    number->init();
    number->loadGraphicText(R::ImgFontPressStart2PRed, 5, SpriteSheetText::ALIGN_CENTER, 0, 0, 9, 10);
  }
  number->init();
  number->velocityY = -50;
  number->dragY = 30;
  number->setText(text, SpriteSheetText::ALIGN_CENTER);
  return number;
}

void Castle::unitAttack(std::vector<SpriteBasic*>& units) {
  if (command == ATTACK_COMMAND) return;
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto* unit = dynamic_cast<Unit*>(units[i]);
    if (unit && unit->alive && unit->status != Unit::ATTACK) unit->attack();
  }
  command = ATTACK_COMMAND;
}

void Castle::unitDefend(std::vector<SpriteBasic*>& units) {
  if (command == DEFEND_COMMAND) return;
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto* unit = dynamic_cast<Unit*>(units[i]);
    if (unit && unit->alive && unit->status != Unit::DEFEND) unit->defend();
  }
  command = DEFEND_COMMAND;
}

void Castle::nullMagic(bool enable) {
  nullMagicEffect = enable;
  if (enable) nullMagicTimer = 0;
}

void Castle::hurt(double damage, SpriteBasic* whoHurtMe, bool crit) {
  SpriteBitmap::hurt(damage, whoHurtMe, crit);
  if (UpMovingText* number = getRedText(damageText(damage))) {
    const double scale = crit ? 2 : 1;
    number->setScaleX(scale);
    number->setScaleY(scale);
    number->setX(castle->x() - number->width() / 2 + (-15 + random01() * 30));
    number->setY(castle->topLeftCornerY());
  }
  setFires();
}

// The k-th fire burns once the castle has lost (k - 0.5) tenths of its health.
void Castle::setFires() {
  const double lost = FIRES - FIRES * health() / maxHealth();
  const int burning = std::min(FIRES, static_cast<int>(std::floor(lost + 0.5)));
  for (int i = 0; i < FIRES; ++i) {
    SpriteBitmap& fire = *castleFires[static_cast<std::size_t>(i)];
    if (i < burning && !fire.visible()) {
      fire.setVisible(true);
      if (owner == ALLY) Defines::quake(Defines::quakeMC, true, 3, 0.01, false);
    } else if (i >= burning && fire.visible()) {
      fire.setVisible(false);
    }
  }
}

int Castle::populationLimit() const { return castle ? castle->currentPopulationLimit() : 0; }
int Castle::castleLevel() const { return castle ? castle->currentUpgrade() : 0; }
double Castle::castleCenterX() const { return castle ? castle->centerSpriteX() : x(); }
double Castle::castleCenterY() const { return castle ? castle->centerSpriteY() : y(); }

const UnitDefinition* Castle::unitDefinition(unsigned unitId) const {
  const UnitKind* kind = kindOf(unitId);
  return kind ? &(levelData.*kind->definition) : nullptr;
}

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
