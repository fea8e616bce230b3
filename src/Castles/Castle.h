#pragma once
// One side of a battle, and the common part of the player's castle and the
// computer's. It holds the side's stock, population, buildings and upgrade
// lines, produces resources and mana while the battle runs, decides with one
// test, canBuild(), whether a level, an upgrade or a unit can be bought, carries
// out every purchase through one mechanism, trains units out of the side's pool
// with the standing order, and defends itself: the castle archer, hits with
// their red numbers, the damage fires, the surrender flag and the Null Magic lock.
//
// Its own picture is only an invisible click area of 160 x 190; what the player
// sees are its buildings. The side (owner) is set by each kind after init(), so
// nothing that runs inside init() depends on it.
//
// Life: constructed (fires, flag and arrow made) -> init() (buildings made and
// pre-built, full health, the level's stock set by the kind) -> update() each
// frame, producing only between gameStarted and finishedGame -> destroy(), which
// releases everything the castle owns, each once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Buildings/ArrowShooter.h"
#include "LevelDatas/LevelData.h"
#include "Platform/Color.h"
#include "Units/CastleBase.h"
#include "Units/EntitySprite.h"

class Building;
class CastleBuilding;
class ResourceBuilding;
class Spell;
class TurretBuilding;
class Unit;
class UnitBuilding;
class UpMovingText;

class Castle : public CastleBase, public LevelIdentifiers {
 public:
  // The upgrade lines' buy ids; the buildings' and the units' are LevelData's.
  enum UpgradeId : unsigned {
    UPGRADE_WARRIOR_1 = 20,
    UPGRADE_WARRIOR_2 = 21,
    UPGRADE_GOLEM_1 = 22,
    UPGRADE_GOLEM_2 = 23,
    UPGRADE_BALLISTA_1 = 24,
    UPGRADE_BALLISTA_2 = 25,
    UPGRADE_HORSERIDER_1 = 26,
    UPGRADE_HORSERIDER_2 = 27,
    UPGRADE_ELEPHANTRIDER_1 = 28,
    UPGRADE_ELEPHANTRIDER_2 = 29,
    UPGRADE_ARCHER_1 = 30,
    UPGRADE_ARCHER_2 = 31,
    UPGRADE_CROSSBOWMAN_1 = 32,
    UPGRADE_CROSSBOWMAN_2 = 33,
  };
  // Production stops a stock here (one yield may pass it for a tick), and the
  // stock labels, three cells wide, show no more.
  static constexpr int MAX_STOCK = 999;
  static constexpr int FIRES = 10;
  // The sides, as the units name them.
  static constexpr unsigned ALLY = EntitySprite::ALLY;
  static constexpr unsigned ENEMY = EntitySprite::ENEMY;
  static constexpr int CLICK_AREA_WIDTH = 160, CLICK_AREA_HEIGHT = 190;

  Castle(platform::Container* mainMC, double spawnX, double spawnY, platform::ColorTransform color,
         std::unique_ptr<Spell> spell1, std::unique_ptr<Spell> spell2, const LevelData& levelData);
  ~Castle() override;

  void init() override;
  void updateBarValues() override {}
  // The click area, the eleven buildings and the fourteen upgrade lines; each
  // kind then lays them out.
  virtual void createBuildings();
  // The level's free pre-build; each kind applies its own side's counts.
  virtual void buildBuildings() {}
  void update() override;
  // The castle archer: the first hostile unit past the castle line, and
  // whether the one held is still past it.
  void searchTarget();
  bool isTargetOnRange() const;
  void kill(bool instaRecycle = false) override;

  // Whether the building level, upgrade level or unit of this id can be bought:
  // every stock at least its price (unless free), the structure below its top
  // level, the castle level its tier needs and, for a unit, room under the
  // population limit (which a free villager may pass).
  bool canBuild(unsigned id, bool cheatResources = false, bool cheatPopulation = false) const;

  void nullMagic(bool enable) override;
  void hurt(double damage, SpriteBasic* whoHurtMe = nullptr, bool crit = false) override;
  void setFires() override;
  void destroy() override;

  // The buy operations: each tests canBuild, pays unless free, raises or trains,
  // and gives whether it did. A free level-up also lifts the castle-level tiers.
  virtual bool buildCastle(bool cheat = false);
  bool buildFarm(bool cheat = false) { return raise(BUILDING_FARM, cheat); }
  bool buildLumbermill(bool cheat = false) { return raise(BUILDING_LUMBERMILL, cheat); }
  bool buildFoundry(bool cheat = false) { return raise(BUILDING_FOUNDRY, cheat); }
  bool buildBarrack(bool cheat = false) { return raise(BUILDING_BARRACK, cheat); }
  bool buildArchery(bool cheat = false) { return raise(BUILDING_ARCHERY, cheat); }
  bool buildStable(bool cheat = false) { return raise(BUILDING_STABLE, cheat); }
  bool buildWorkshop(bool cheat = false) { return raise(BUILDING_WORKSHOP, cheat); }
  bool buildTurret1(bool cheat = false) { return raise(BUILDING_TURRET1, cheat); }
  bool buildTurret2(bool cheat = false) { return raise(BUILDING_TURRET2, cheat); }
  bool buildTurret3(bool cheat = false) { return raise(BUILDING_TURRET3, cheat); }
  bool upgradeWarrior1(bool cheat = false) { return raise(UPGRADE_WARRIOR_1, cheat); }
  bool upgradeWarrior2(bool cheat = false) { return raise(UPGRADE_WARRIOR_2, cheat); }
  bool upgradeGolem1(bool cheat = false) { return raise(UPGRADE_GOLEM_1, cheat); }
  bool upgradeGolem2(bool cheat = false) { return raise(UPGRADE_GOLEM_2, cheat); }
  bool upgradeArcher1(bool cheat = false) { return raise(UPGRADE_ARCHER_1, cheat); }
  bool upgradeArcher2(bool cheat = false) { return raise(UPGRADE_ARCHER_2, cheat); }
  bool upgradeCrossbowMan1(bool cheat = false) { return raise(UPGRADE_CROSSBOWMAN_1, cheat); }
  bool upgradeCrossbowMan2(bool cheat = false) { return raise(UPGRADE_CROSSBOWMAN_2, cheat); }
  bool upgradeHorseRider1(bool cheat = false) { return raise(UPGRADE_HORSERIDER_1, cheat); }
  bool upgradeHorseRider2(bool cheat = false) { return raise(UPGRADE_HORSERIDER_2, cheat); }
  bool upgradeElephantRider1(bool cheat = false) { return raise(UPGRADE_ELEPHANTRIDER_1, cheat); }
  bool upgradeElephantRider2(bool cheat = false) { return raise(UPGRADE_ELEPHANTRIDER_2, cheat); }
  bool upgradeBallista1(bool cheat = false) { return raise(UPGRADE_BALLISTA_1, cheat); }
  bool upgradeBallista2(bool cheat = false) { return raise(UPGRADE_BALLISTA_2, cheat); }
  bool buildVillager(unsigned side, bool cheatResources = false, bool cheatPopulation = false,
                     bool codAura = false) override {
    return trainUnit(UNIT_VILLAGER, side, cheatResources, cheatPopulation, codAura);
  }
  bool buildWarrior(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_WARRIOR, side, cheatResources, cheatPopulation);
  }
  bool buildArcher(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_ARCHER, side, cheatResources, cheatPopulation);
  }
  bool buildHorseRider(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_HORSERIDER, side, cheatResources, cheatPopulation);
  }
  bool buildBallista(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_BALLISTA, side, cheatResources, cheatPopulation);
  }
  bool buildCrossbowMan(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_CROSSBOWMAN, side, cheatResources, cheatPopulation);
  }
  bool buildElephantRider(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_ELEPHANTRIDER, side, cheatResources, cheatPopulation);
  }
  bool buildGolem(unsigned side, bool cheatResources = false, bool cheatPopulation = false) {
    return trainUnit(UNIT_GOLEM, side, cheatResources, cheatPopulation);
  }

  // A free or paid level of a building or an upgrade line, by its buy id.
  bool purchase(unsigned id, bool cheat);
  // A unit of the kind from the pool of `side`, started, placed and given the
  // standing order; the aura when asked; the titanic buff when one is pending.
  virtual Unit* addUnit(unsigned unitId, unsigned side, bool codAura);
  Unit* addUnit(unsigned unitId, bool codAura) final { return addUnit(unitId, owner, codAura); }
  // Places a new unit and gives it its home and goal; each kind has its own side.
  virtual void initializeUnit(Unit& unit) = 0;
  Unit* getUnit(unsigned unitId, unsigned side);
  // Rising numbers: green for gains, red for damage; the caller places them.
  UpMovingText* getGreenText(const std::string& text);
  UpMovingText* getRedText(const std::string& text);
  void unitAttack(std::vector<SpriteBasic*>& units) override;
  void unitDefend(std::vector<SpriteBasic*>& units) override;

  int populationLimit() const;
  int castleLevel() const override;
  double castleCenterX() const override;
  double castleCenterY() const override;
  // The level's record of a unit kind, or null for an id that names none.
  const UnitDefinition* unitDefinition(unsigned unitId) const;
  // The building of a BUILDING_ id, the line of an UPGRADE_ id; null for any other.
  Building* building(unsigned id) const;
  // All eleven, in the order of their ids (castle, farm, lumbermill, foundry,
  // barrack, stable, archery, workshop, turrets 1 to 3).
  std::array<Building*, 11> buildings() const;
  Upgrade* upgradeLine(unsigned id) const;

  double manaIncrement = 0;
  std::unique_ptr<CastleBuilding> castle;
  std::unique_ptr<ResourceBuilding> farm, lumbermill, foundry;
  std::unique_ptr<UnitBuilding> barrack, archery, stable, workshop;
  std::unique_ptr<TurretBuilding> turret1, turret2, turret3;
  std::unique_ptr<Spell> spell1, spell2;
  int lockMana = -1;  // the tutorial's cap on the mana; -1 for none
  platform::ColorTransform color;
  const LevelData& levelData;
  double spawnX, spawnY;

  // Defence.
  static constexpr ShooterStats ARCHER{.damage = 5,
                                       .intervalBase = 0.5,
                                       .arrowTimer = 0.4,
                                       .easingSpeed = 6,
                                       .arrowDisappearRange = 7,
                                       .sound = &SoundCollection::arrow1};
  ArrowShooter archer;
  std::vector<std::unique_ptr<SpriteBitmap>> castleFires;  // lit in index order
  SpriteBitmap surrenderFlag;
  bool nullMagicEffect = false;
  double nullMagicTimer = 0;

 protected:
  // Applies a side's starting counts, in the one order that lets every upgrade
  // find its building, through prebuild().
  void applyStartingCounts(const LevelData::StartingCounts& counts);
  // One free pre-built level; the player's castle also unlocks what it opens.
  virtual bool prebuild(unsigned id) { return purchase(id, true); }
  // The side's starting stock from the level.
  void takeStock(const LevelData::Stock& stock);
  // Shows the spell's name as the tooltip of its button or icon.
  void nameSpell(SpriteBitmap& control, const Spell& spell);
  // Puts a new unit at `homeX` on a random line of the spawn band, makes that
  // its home, and aims it at `goalX` on another random line.
  void placeInLane(Unit& unit, double homeX, double goalX) const;
  // The three turrets in a column at `x`, against the click area whose top is `top`.
  void placeTurrets(double x, double top);
  // Places the fires over the lower half of the castle building and the flag
  // with its mask on it; `facing` is the side's.
  void placeFiresAndFlag(unsigned facing);
  // How far below the flag's mask its band starts.
  static constexpr double FLAG_MASK_GAP = 50;

  // Locks a spell's recharge for `length` seconds plus what was left of it
  // (enable), or lifts the lock; the player's buttons and the computer's
  // invisible timers lock alike.
  template <class Recharge>
  static void lockRecharge(Recharge& recharge, bool enable, double length) {
    if (enable) {
      recharge.cooldownNullSpellTick = length + (recharge.cooldownTick - recharge.cooldownTimer);
      recharge.nullSpellCooldown();
    } else {
      recharge.cooldownNullSpellTick = 0;
    }
  }

  // One unit of the kind for `side`, paid unless free, counted in the population.
  bool trainUnit(unsigned unitId, unsigned side, bool cheatResources, bool cheatPopulation, bool codAura = false);

  double manaTick = 0, manaTime = 0;
  double foodTimer = 0, woodTimer = 0, mineralTimer = 0;
  SpriteBitmap surrenderFlagMask;

 private:
  bool raise(unsigned id, bool cheat);
  template <class Structure>
  bool raiseLevel(Structure& structure, unsigned id, bool cheat);
  void pay(int foodPrice, int woodPrice, int mineralPrice);
  template <class Structure>
  bool pricesMet(const Structure& structure) const;
  void produce(ResourceBuilding& building, int& stock, double& timer);
  void manaStep();
  void nullMagicStep();
  void makeFiresAndFlag();
  // The castle line of the side and the wall where the archer stands.
  double castleLine() const;
  ShotOrigin archerOrigin() const;
  void castleLevelUp();
};
