#pragma once
// A battlefield for spell tests: the hub's battle layers, lists and pools, two
// castles that record what spells ask of them, real units to aim at, the sound
// effects on a mixer that records what plays, and a frame that does what a
// castle does for its spells. Time counts from the cast.
//
// Units stand where they are put: the frame updates the spells only, so no
// unit walks, fights or ends an effect of its own accord, and what a test sees
// is what the spell did. While `recordShakes` is on, the tween clock runs only
// to measure each shake of the world layer as it starts.
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Defines.h"
#include "Engine/ESound.h"
#include "Engine/GenericPooler.h"
#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "LevelDatas/Identifiers.h"
#include "Platform/Tween.h"
#include "Spells/Spell.h"
#include "Spells/SpellFactory.h"
#include "Support/HubFixture.h"
#include "Units/CastleBase.h"
#include "Units/Unit.h"
#include "Units/UnitFactory.h"

// Plays back queued numbers, then a seeded run.
class QueuedRandom final : public platform::Random {
 public:
  double next() override {
    if (queued.empty()) return fallback.next();
    const double value = queued.front();
    queued.pop_front();
    return value;
  }
  std::deque<double> queued;
  platform::SeededRandom fallback{5};
};

// Remembers which sounds were started.
class RecordingMixer final : public platform::Mixer {
 public:
  SoundId load(std::span<const std::byte>, bool) override { return next_++; }
  ChannelId play(SoundId sound, double, int) override {
    played.push_back(sound);
    return ++channel_;
  }
  void stop(ChannelId) override {}
  void setVolume(ChannelId, double) override {}
  bool playing(ChannelId) const override { return false; }
  void setMasterVolume(double) override {}

  std::vector<SoundId> played;

 private:
  SoundId next_ = 0;
  ChannelId channel_ = 0;
};

// A castle that holds two spells, trains as the real ones do and records the
// rest of what spells ask of it.
class SpellCastle final : public CastleBase {
 public:
  struct VillagerCall {
    unsigned owner;
    bool cheatResources, cheatPopulation, codAura;
    bool operator==(const VillagerCall&) const = default;
  };

  SpellCastle(platform::Container* mainMC, unsigned side, GenericPooler& pool) : CastleBase(mainMC, side), pool(pool) {
    init();
    setMaxHealth(1000);
    setHealth(1000);
    for (auto line : kLines) {
      this->*line = std::make_unique<Upgrade>(mainMC, upgradeDefinition());
      (this->*line)->init();
    }
  }

  int castleLevel() const override { return level; }
  double castleCenterX() const override { return owner == EntitySprite::ALLY ? 80 : 720; }
  double castleCenterY() const override { return 300; }
  void setFires() override { ++fires; }
  void updateBarValues() override { ++barRefreshes; }
  void nullMagic(bool enable) override { nullMagicCalls.push_back(enable); }
  void showTitanicGuide() override { ++titanGuides; }

  // Home at the own defence line, the standing order, the aura, the titan.
  Unit* addUnit(unsigned unitId, bool codAura) override {
    Unit* unit = recycleUnit(pool, unitId, mainMC, owner, platform::ColorTransform{});
    if (!unit) return nullptr;
    unit->population = 1;
    unit->init();
    const bool ally = owner == EntitySprite::ALLY;
    unit->setX(ally ? 160 : 640);
    unit->setY(350);
    unit->setStartingPosition(unit->x(), unit->y());
    unit->setEndingPosition(ally ? 620 : 180, 350);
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
  bool buildVillager(unsigned side, bool cheatResources, bool cheatPopulation, bool codAura) override {
    villagerCalls.push_back({side, cheatResources, cheatPopulation, codAura});
    if (!addUnit(LevelIdentifiers::UNIT_VILLAGER, codAura)) return false;
    population += 1;
    return true;
  }
  void unitAttack(std::vector<SpriteBasic*>&) override { command = ATTACK_COMMAND; }
  void unitDefend(std::vector<SpriteBasic*>&) override { command = DEFEND_COMMAND; }

  GenericPooler& pool;
  int level = 1;
  int fires = 0;
  int barRefreshes = 0;
  int titanGuides = 0;
  std::vector<bool> nullMagicCalls;
  std::vector<VillagerCall> villagerCalls;
  std::unique_ptr<Spell> spell1, spell2;

 private:
  static const UpgradeDefinition& upgradeDefinition() {
    static const UpgradeDefinition definition = [] {
      UpgradeDefinition d;
      d.foodRequirement = {10};
      d.woodRequirement = {0};
      d.mineralRequirement = {0};
      d.upgradeLimit = 2;
      d.buffObtained = {0, 10};
      d.resource = UpgradeDefinition::FOOD;
      return d;
    }();
    return definition;
  }
  static constexpr std::unique_ptr<Upgrade> CastleBase::*kLines[] = {&CastleBase::upgradeWarriorDamage,
                                                                     &CastleBase::upgradeWarriorHP,
                                                                     &CastleBase::upgradeGolemDamage,
                                                                     &CastleBase::upgradeGolemSpeed,
                                                                     &CastleBase::upgradeArcherRange,
                                                                     &CastleBase::upgradeArcherSpeed,
                                                                     &CastleBase::upgradeBallistaAttackSpeed,
                                                                     &CastleBase::upgradeBallistaHP,
                                                                     &CastleBase::upgradeCrossbowManAttackSpeed,
                                                                     &CastleBase::upgradeCrossbowManHP,
                                                                     &CastleBase::upgradeElephantRiderDamage,
                                                                     &CastleBase::upgradeElephantRiderHP,
                                                                     &CastleBase::upgradeHorseRiderDamage,
                                                                     &CastleBase::upgradeHorseRiderSpeed};
};

class SpellBattle : public HubFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // A shake of the world layer: when it started, how far and how fast its
  // first swing went.
  struct RecordedShake {
    double time;
    double strength;
    double duration;
  };

  void SetUp() override {
    HubFixture::SetUp();
    platform::services().random = &queued;
    platform::services().mixer = &mixer;
    Defines::killAllTweens();
    quakeMC.addChild(spellsMC);
    Defines::quakeMC = &quakeMC;
    Defines::spellsMC = &spellsMC;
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
    sounds = std::make_unique<SoundCollection>();
    Defines::sc = sounds.get();
    blue = std::make_unique<SpellCastle>(&stage.root(), EntitySprite::ALLY, poolAlly);
    red = std::make_unique<SpellCastle>(&stage.root(), EntitySprite::ENEMY, poolEnemy);
    Defines::blueCastle = blue.get();
    Defines::redCastle = red.get();
    allies.push_back(blue.get());
    enemies.push_back(red.get());
  }

  void TearDown() override {
    for (SpellCastle* castle : {blue.get(), red.get()}) {
      for (auto* spell : {&castle->spell1, &castle->spell2}) {
        if (*spell) (*spell)->destroy();
        spell->reset();
      }
    }
    for (SpriteBasic* object : entitiesGame) object->destroy();
    poolAlly.destroy();
    poolEnemy.destroy();
    poolRedText.destroy();
    poolItems.destroy();
    Defines::blueCastle = Defines::redCastle = nullptr;
    blue.reset();
    red.reset();
    Defines::quakeMC = Defines::gameMC = Defines::textGameMC = Defines::spellsMC = nullptr;
    Defines::entitiesGame = Defines::allies = Defines::enemies = nullptr;
    Defines::sortMe = Defines::sortMeText = nullptr;
    Defines::poolerUnitAlly = Defines::poolerUnitEnemy = Defines::poolerRedText = Defines::poolerItems = nullptr;
    Defines::sc = nullptr;
    sounds.reset();
    Defines::killAllTweens();
    HubFixture::TearDown();
  }

  SpellCastle& castleOf(unsigned side) { return side == EntitySprite::ALLY ? *blue : *red; }
  static unsigned otherSide(unsigned side) {
    return side == EntitySprite::ALLY ? EntitySprite::ENEMY : EntitySprite::ALLY;
  }

  // Gives the side's castle the spell as its normal (or power) spell.
  Spell& give(unsigned side, LevelIdentifiers::SpellId id, bool power = false,
              LevelIdentifiers::CharacterId hero = LevelIdentifiers::CHARACTER_LEX_PALADIN) {
    auto& slot = power ? castleOf(side).spell2 : castleOf(side).spell1;
    slot = createSpell(&stage.root(), id, side, hero, power);
    return *slot;
  }

  // A unit of the side standing at (x, y), which is also its home.
  Unit* unitAt(unsigned side, unsigned unitId, double x, double y = 350) {
    Unit* unit = castleOf(side).addUnit(unitId, false);
    EXPECT_NE(unit, nullptr);
    unit->setX(x);
    unit->setY(y);
    unit->setStartingPosition(x, y);
    return unit;
  }

  // One frame of the castles' spells, as the castles give it.
  void frame() {
    Tick::ftime = kFrame;
    if (!recordShakes) platform::Tweens::global().advance(static_cast<float>(kFrame));
    for (SpellCastle* castle : {blue.get(), red.get()}) {
      for (auto* spell : {castle->spell1.get(), castle->spell2.get()}) {
        if (spell) spell->update();
      }
    }
    ++frames;
    if (recordShakes) measureShake();
  }
  double now() const { return frames * kFrame; }
  // Frames until the condition holds; false when it never does within `limit` seconds.
  template <class Condition>
  bool runUntil(Condition done, double limit = 20) {
    for (int n = static_cast<int>(limit / kFrame); n > 0; --n) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  void run(double seconds) {
    for (int n = static_cast<int>(std::lround(seconds / kFrame)); n > 0; --n) frame();
  }

  // Whether the sound of the asset has been started.
  bool played(const SoundAsset& asset) const {
    const platform::Mixer::SoundId id = ESound::prepare(asset);
    for (const auto sound : mixer.played) {
      if (sound == id) return true;
    }
    return false;
  }

  // The spell clips on the layer that show now.
  std::vector<platform::DisplayObject*> shownClips() {
    std::vector<platform::DisplayObject*> shown;
    for (int i = 0; i < spellsMC.numChildren(); ++i) {
      if (spellsMC.childAt(i)->visible()) shown.push_back(spellsMC.childAt(i));
    }
    return shown;
  }

  QueuedRandom queued;
  RecordingMixer mixer;
  std::unique_ptr<SoundCollection> sounds;
  platform::Container quakeMC, spellsMC, gameMC, textGameMC;
  std::vector<SpriteBasic*> entitiesGame, allies, enemies;
  std::vector<SpriteBitmap*> sortMe, sortMeText;
  GenericPooler poolAlly, poolEnemy, poolRedText, poolItems;
  std::unique_ptr<SpellCastle> blue, red;
  bool recordShakes = true;
  int frames = 0;
  std::vector<RecordedShake> shakes;

 private:
  // A shake starts with a linear swing from rest to its strength: walk the
  // tween clock in small steps until the swing turns, then put the layer back
  // at rest for the next frame.
  void measureShake() {
    auto& tweens = platform::Tweens::global();
    if (tweens.isTweening(&quakeMC, platform::kTweenY)) {
      constexpr double kStep = 0.0001;
      double peak = quakeMC.y(), peakTime = 0;
      for (double t = kStep; t < 0.2; t += kStep) {
        tweens.advance(static_cast<float>(kStep));
        if (quakeMC.y() <= peak) break;
        peak = quakeMC.y();
        peakTime = t;
      }
      shakes.push_back({now(), peak, peakTime});
    }
    Defines::killAllTweens();
    quakeMC.setY(0);
  }
};
