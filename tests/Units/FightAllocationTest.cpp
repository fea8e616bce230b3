// Once the pools are warm, a frame of fighting asks the heap for nothing: not
// for blows, shots, dodges, damage numbers, sounds, effects, deaths or loot.
// The test binary's operator new counts (Support/AllocationCounter.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Buildings/TurretBuilding.h"
#include "Engine/SoundCollection.h"
#include "Platform/SdlMixer.h"
#include "Support/AllocationCounter.h"
#include "Support/BattleFixture.h"

namespace {

class SilentLog final : public platform::LogSink {
 public:
  void line(std::string_view) override {}
};

class FightAllocationTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    platform::services().mixer = mixer.get();
    platform::services().log = &silent;
    sounds = std::make_unique<SoundCollection>();
    Defines::sc = sounds.get();
  }
  void TearDown() override {
    platform::Tweens::global().killAll();
    Defines::sc = nullptr;
    sounds.reset();
    BattleFixture::TearDown();
  }

  // Two small armies meet in the middle and cannot kill each other.
  void raiseArmies() {
    const unsigned kinds[] = {Id::UNIT_WARRIOR,  Id::UNIT_ARCHER,      Id::UNIT_GOLEM,      Id::UNIT_BALLISTA,
                              Id::UNIT_VILLAGER, Id::UNIT_CROSSBOWMAN, Id::UNIT_HORSERIDER, Id::UNIT_ELEPHANTRIDER};
    for (unsigned side : {EntitySprite::ALLY, EntitySprite::ENEMY}) {
      castleOf(side).command = CastleBase::ATTACK_COMMAND;
      for (unsigned kind : kinds) {
        Unit* unit = castleOf(side).addUnit(kind, false);
        unit->setMaxHealth(1e7);
        unit->setHealth(1e7);
        fighters.push_back(unit);
      }
    }
  }
  // A computer unit that dies at the next blow, spilling its loot.
  void killOneEnemy() {
    Unit* victim = red->addUnit(Id::UNIT_WARRIOR, false);
    victim->hurt(1e6, nullptr);
  }

  std::unique_ptr<platform::Mixer> mixer = platform::makeSilentMixer();
  SilentLog silent;
  std::unique_ptr<SoundCollection> sounds;
  std::vector<Unit*> fighters;
};

TEST_F(FightAllocationTest, AWarmFightAllocatesNothing) {
  raiseArmies();
  BuildingDefinition turretLevels{{0}, {0}, {0}, 2};
  TurretBuilding turret(&stage.root(), turretLevels);
  turret.init();
  turret.owner = EntitySprite::ALLY;
  turret.setCurrentUpgrade(1);
  turret.setX(250);
  auto fight = [&](double seconds) {
    for (int n = static_cast<int>(seconds / kFrame); n > 0; --n) {
      turret.update();
      frame();
    }
  };

  // Warm up: the armies meet, blows and shots fly, numbers rise, effects run
  // out, and a death spills its loot, which is collected.
  fight(12);
  for (Unit* unit : fighters) unit->hermesSpeed(true);
  killOneEnemy();
  red->addUnit(Id::UNIT_WARRIOR, false)->kill(true);  // a free object for the next one
  fight(8);

  int engaged = 0;
  for (Unit* unit : fighters) engaged += unit->target ? 1 : 0;
  ASSERT_GT(engaged, 8);

  const std::uint64_t before = allocations::count();
  for (Unit* unit : fighters) unit->ironSkin(true);
  killOneEnemy();
  fight(12);
  EXPECT_EQ(allocations::count() - before, 0u);
  turret.destroy();
}

}  // namespace
