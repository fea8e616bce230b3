#pragma once
// A small battlefield for unit, building and spell tests: the hub's battle
// layers, lists and pools, two plain castles with the game's fourteen upgrade lines,
// and a frame runner that does what the battle screen does each frame (update
// every object in use, then the screen's own vision pass). Randomness comes
// from a script of numbers when a test queues them, else from the seeded source.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Castles/CastleTables.h"
#include "Engine/Defines.h"
#include "Engine/GenericPooler.h"
#include "Engine/Tick.h"
#include "GameStates/PlayState.h"
#include "LevelDatas/Identifiers.h"
#include "LevelDatas/LevelData.h"
#include "Platform/Window.h"
#include "Support/HubFixture.h"
#include "Support/ScriptedRandom.h"
#include "Units/CastleBase.h"
#include "Units/Unit.h"
#include "Units/UnitFactory.h"

// A castle with nothing but what the battlefield needs: stock, population,
// order, upgrades, and a record of the hits it took.
class TestCastle final : public CastleBase {
 public:
  struct Hit {
    double damage;
    SpriteBasic* from;
    bool crit;
  };

  TestCastle(platform::Container* mainMC, unsigned side, GenericPooler& pool) : CastleBase(mainMC, side), pool(pool) {
    init();
    setMaxHealth(100000);
    setHealth(100000);
    for (const castle_tables::UpgradeRule& rule : castle_tables::kUpgradeRules) {
      this->*rule.line = std::make_unique<Upgrade>(mainMC, balance().*rule.definition);
      (this->*rule.line)->init();
    }
  }

  // The game's own balance, whose fourteen upgrade lines the castle has: level 0
  // is neutral (an added 0, or an interval factor of 1), levels 1 and 2 buy the
  // game's bonuses.
  static const LevelData& balance() {
    static const LevelData data;
    return data;
  }

  int castleLevel() const override { return 1; }
  double castleCenterX() const override { return owner == EntitySprite::ALLY ? 100 : 700; }
  double castleCenterY() const override { return 300; }
  void setFires() override {}
  void updateBarValues() override {}
  void nullMagic(bool) override {}

  // As the castles train: home at the own defence line, goal at the hostile
  // attack line, the standing order given.
  Unit* addUnit(unsigned unitId, bool codAura) override {
    Unit* unit = recycleUnit(pool, unitId, mainMC, owner, platform::ColorTransform{});
    if (!unit) return nullptr;
    unit->population = 1;
    population += 1;
    unit->init();
    const bool ally = owner == EntitySprite::ALLY;
    unit->setX(ally ? 160 : 640);
    unit->setY(spawnY);
    unit->setStartingPosition(unit->x(), unit->y());
    unit->setEndingPosition(ally ? 620 : 180, goalY);
    if (command == ATTACK_COMMAND) {
      unit->attack();
    } else {
      unit->defend();
    }
    if (codAura) unit->playCodBuff();
    if (titanicGrowth) {
      unit->titanicGrowth(true);
      titanicGrowth = false;
    }
    return unit;
  }
  bool buildVillager(unsigned, bool, bool, bool codAura) override {
    return addUnit(LevelIdentifiers::UNIT_VILLAGER, codAura) != nullptr;
  }
  void unitAttack(std::vector<SpriteBasic*>& units) override { order(units, ATTACK_COMMAND); }
  void unitDefend(std::vector<SpriteBasic*>& units) override { order(units, DEFEND_COMMAND); }

  void hurt(double damage, SpriteBasic* whoHurtMe, bool crit) override {
    hits.push_back({damage, whoHurtMe, crit});
    SpriteBitmap::hurt(damage, whoHurtMe, crit);
  }

  GenericPooler& pool;
  double spawnY = 350;
  double goalY = 350;
  std::vector<Hit> hits;

 private:
  void order(std::vector<SpriteBasic*>& units, unsigned value) {
    if (command == value) return;
    for (SpriteBasic* object : units) {
      auto* unit = dynamic_cast<Unit*>(object);
      if (!unit || !unit->alive) continue;
      if (value == ATTACK_COMMAND && unit->status != Unit::ATTACK) unit->attack();
      if (value == DEFEND_COMMAND && unit->status != Unit::DEFEND) unit->defend();
    }
    command = value;
  }
};

class BattleFixture : public HubFixture {
 protected:
  using Id = LevelIdentifiers;
  static constexpr unsigned ALLY = EntitySprite::ALLY;
  static constexpr unsigned ENEMY = EntitySprite::ENEMY;
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    HubFixture::SetUp();
    platform::services().random = &scripted;
    stage.root().addChild(gameMC);
    stage.root().addChild(textGameMC);
    Defines::gameMC = &gameMC;
    Defines::textGameMC = &textGameMC;
    Defines::entitiesGame = &entitiesGame;
    Defines::allies = &allies;
    Defines::enemies = &enemies;
    Defines::sortMe = &sortMe;
    Defines::sortMeText = &sortMeText;
    Defines::poolerUnitAlly = &poolAlly;
    Defines::poolerUnitEnemy = &poolEnemy;
    Defines::poolerRedText = &poolRedText;
    Defines::poolerItems = &poolItems;
    Defines::pauseUpgrade = false;
    blue = std::make_unique<TestCastle>(&stage.root(), EntitySprite::ALLY, poolAlly);
    red = std::make_unique<TestCastle>(&stage.root(), EntitySprite::ENEMY, poolEnemy);
    Defines::blueCastle = blue.get();
    Defines::redCastle = red.get();
    allies.push_back(blue.get());
    enemies.push_back(red.get());
  }

  void TearDown() override {
    for (SpriteBasic* object : entitiesGame) object->destroy();
    poolAlly.destroy();
    poolEnemy.destroy();
    poolRedText.destroy();
    poolItems.destroy();
    Defines::blueCastle = Defines::redCastle = nullptr;
    blue.reset();
    red.reset();
    Defines::gameMC = Defines::textGameMC = nullptr;
    Defines::entitiesGame = Defines::allies = Defines::enemies = nullptr;
    Defines::sortMe = Defines::sortMeText = nullptr;
    Defines::poolerUnitAlly = Defines::poolerUnitEnemy = Defines::poolerRedText = Defines::poolerItems = nullptr;
    Defines::pauseUpgrade = false;
    HubFixture::TearDown();
  }

  TestCastle& castleOf(unsigned side) { return side == EntitySprite::ALLY ? *blue : *red; }

  // Trains a unit of the kind for the side, under that castle's order.
  template <class Kind>
  Kind* train(unsigned side, unsigned unitId) {
    auto* unit = dynamic_cast<Kind*>(castleOf(side).addUnit(unitId, false));
    EXPECT_NE(unit, nullptr);
    return unit;
  }

  // Puts a unit somewhere and makes that its home.
  static void place(Unit& unit, double x, double y) {
    unit.setX(x);
    unit.setY(y);
    unit.setStartingPosition(x, y);
  }

  // A computer golem that stands where it is put, never dodges and takes every
  // blow without dying.
  Unit* dummyAt(double x, double y) {
    Unit* dummy = red->addUnit(LevelIdentifiers::UNIT_GOLEM, false);
    place(*dummy, x, y);
    dummy->disableUnit();
    dummy->setMaxHealth(1e6);
    dummy->setHealth(1e6);
    dummy->_dodge = 0;
    return dummy;
  }

  // One battle frame: every object in use, then the vision pass.
  void frame(double seconds = kFrame) {
    Tick::ftime = seconds;
    platform::Tweens::global().advance(static_cast<float>(seconds));
    for (std::size_t i = 0; i < entitiesGame.size(); ++i) {
      if (!entitiesGame[i]->recycleMe) entitiesGame[i]->update();
    }
    visionPass();
  }
  void run(double seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5); n > 0; --n) frame();
  }
  // Frames until the condition holds; false when it never does in `limit` s.
  template <class Condition>
  bool runUntil(Condition done, double limit = 60) {
    for (int n = static_cast<int>(limit / kFrame); n > 0; --n) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  void visionPass() { PlayState::manageCollisionRadius(allies, enemies); }

  // Saves what the stage shows when VORNHOLM_SCREENSHOTS names a folder.
  void screenshot(const std::string& name) {
    const char* folder = std::getenv("VORNHOLM_SCREENSHOTS");
    if (!folder || !*folder) return;
    std::string error;
    if (!window) window = platform::Window::open(platform::Window::Mode::Offscreen, error);
    if (!window) return;
    window->present(stage);
    window->screenshot().savePng(std::string(folder) + "/" + name + ".png");
  }

  // Objects of the pool that are handed out and not yet free again.
  static int inUse(const GenericPooler& pool) {
    int n = 0;
    for (const auto& element : pool.elements) n += element->recycleMe ? 0 : 1;
    return n;
  }
  // Living tokens handed out by the item pool.
  int tokensInUse() const { return inUse(poolItems); }

  ScriptedRandom scripted{11};
  platform::Container gameMC, textGameMC;
  std::vector<SpriteBasic*> entitiesGame, allies, enemies;
  std::vector<SpriteBitmap*> sortMe, sortMeText;
  GenericPooler poolAlly, poolEnemy, poolRedText, poolItems;
  std::unique_ptr<TestCastle> blue, red;
  std::unique_ptr<platform::Window> window;
};
