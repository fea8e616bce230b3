// The frame benchmarks: the reference scene, and the last battle at its
// fullest, its logic alone, drawn, under the heaviest spell and with armies of
// growing size. Each runs a fixed number of frames of one battle set up once;
// what happens between frames (training back the fallen, healing the castles,
// casting the spell again) is not timed. Every benchmark runs five times over,
// all on the wall clock, so that the summary can take the middle run of each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Battlefield.h"
#include "FrameBenchmarks.h"
#include "ReferenceScene.h"
#include "Support/AllocationCounter.h"
#include "Units/EntitySprite.h"

namespace {

constexpr int kFrames = 600;
constexpr int kRepetitions = 5;
constexpr double kWarmUpSeconds = 90;

// Counters every battle benchmark reports, as averages over its frames. A
// frame in which a pool made a new object allocates for it; the allocations of
// every other frame are the ones that must not happen.
struct BattleCounters {
  double allocations = 0, growthAllocations = 0, blue = 0, red = 0, loot = 0, drawCalls = 0;

  void sample(Battlefield& field, bool drawn) {
    blue += field.living(EntitySprite::ALLY);
    red += field.living(EntitySprite::ENEMY);
    loot += field.lootInFlight();
    if (drawn) drawCalls += field.harness().window().drawCalls();
  }
  void report(benchmark::State& state) const {
    const auto frames = static_cast<double>(state.iterations());
    state.counters[bench::kAllocations] = allocations / frames;
    state.counters[bench::kGrowthAllocations] = growthAllocations / frames;
    state.counters["blue_units"] = blue / frames;
    state.counters["red_units"] = red / frames;
    state.counters["loot_in_air"] = loot / frames;
    if (drawCalls > 0) state.counters["draws"] = drawCalls / frames;
  }
};

// One timed frame of the battle, logic alone or drawn, then the untimed
// reinforcement; `between` runs untimed before each frame.
template <class Between>
void playFrames(benchmark::State& state, Battlefield& field, bool draw, Between between) {
  BattleCounters counters;
  for (auto _ : state) {
    state.PauseTiming();
    field.reinforce();
    between();
    state.ResumeTiming();
    const std::uint64_t before = allocations::count();
    const int pooled = field.pooled();
    if (draw) {
      field.harness().step();
    } else {
      field.harness().update();
    }
    const auto made = static_cast<double>(allocations::count() - before);
    state.PauseTiming();
    (field.pooled() > pooled ? counters.growthAllocations : counters.allocations) += made;
    counters.sample(field, draw);
    state.ResumeTiming();
  }
  counters.report(state);
}

void playFrames(benchmark::State& state, Battlefield& field, bool draw) {
  playFrames(state, field, draw, [] {});
}

void referenceScene(benchmark::State& state) {
  std::string error;
  auto scene = ReferenceScene::offscreen(error);
  if (!scene) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) scene->drawFrame();
}

void lastBattle(benchmark::State& state, bool draw) {
  Battlefield field({});
  field.warmUp(kWarmUpSeconds);
  playFrames(state, field, draw);
}

void lastBattleUnderSpell(benchmark::State& state) {
  Battlefield field({.powerSpell = bench::kHeaviestSpell});
  field.warmUp(kWarmUpSeconds, true);
  playFrames(state, field, true, [&] {
    if (!field.keepPowerSpellGoing()) throw std::runtime_error("the power spell was refused");
  });
}

void armyOfSize(benchmark::State& state, bool draw) {
  Battlefield field({.unitsPerSide = static_cast<int>(state.range(0)), .callOfDuty = false});
  field.warmUp(kWarmUpSeconds);
  playFrames(state, field, draw);
}

void frameBenchmark(benchmark::internal::Benchmark* b) {
  b->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);
  b->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(referenceScene)
    ->Name(bench::kReference)
    ->Iterations(kFrames * 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(lastBattle, logic, false)->Name(bench::kLogic)->Apply(frameBenchmark);
BENCHMARK_CAPTURE(lastBattle, frame, true)->Name(bench::kFrame)->Apply(frameBenchmark);
BENCHMARK(lastBattleUnderSpell)->Name(bench::kUnderSpell)->Apply(frameBenchmark);
BENCHMARK_CAPTURE(armyOfSize, logic, false)->Name(bench::kArmyLogic)->Arg(20)->Arg(40)->Arg(80)->Apply(frameBenchmark);
BENCHMARK_CAPTURE(armyOfSize, frame, true)->Name(bench::kArmyFrame)->Arg(20)->Arg(40)->Arg(80)->Apply(frameBenchmark);
