// Once the pools are warm, a frame of fighting asks the heap for nothing: not
// for blows, shots, dodges, damage numbers, sounds, effects, deaths or loot.
// The test binary's operator new counts while a fight is being watched.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Buildings/TurretBuilding.h"
#include "Engine/SoundCollection.h"
#include "Support/BattleFixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Apart, so that a debugger can stop on the culprit.
[[gnu::noinline]] void noteAllocation() { allocations.fetch_add(1, std::memory_order_relaxed); }

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) noteAllocation();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using Id = LevelIdentifiers;

// Plays nothing, but hands out channels as a sound device would.
class SilentMixer final : public platform::Mixer {
 public:
  SoundId load(std::span<const std::byte>, bool) override { return nextSound++; }
  ChannelId play(SoundId, double, int) override { return nextChannel++; }
  void stop(ChannelId) override {}
  void setVolume(ChannelId, double) override {}
  void setMasterVolume(double) override {}
  SoundId nextSound = 0;
  ChannelId nextChannel = 1;
};

class SilentLog final : public platform::LogSink {
 public:
  void line(std::string_view) override {}
};

class FightAllocationTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    platform::services().mixer = &mixer;
    platform::services().log = &silent;
    sounds = std::make_unique<SoundCollection>();
    Defines::sc = sounds.get();
  }
  void TearDown() override {
    counting = false;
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

  SilentMixer mixer;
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

  allocations = 0;
  counting = true;
  for (Unit* unit : fighters) unit->ironSkin(true);
  killOneEnemy();
  fight(12);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  turret.destroy();
}

}  // namespace
