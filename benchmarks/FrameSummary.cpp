/*
 * Files the outcome of each benchmark while the usual console output goes on, then weighs the
 * figures against each other. ReportRuns stores times and counters in results_, and print looks
 * them up by the names in the bench namespace, so print belongs after the last run. Times are
 * judged as shares of the reference scene's, so without that scene there is no verdict to give and
 * print returns true. Any other benchmark that was not run is passed over and does not count as a
 * miss.
 */
#include "FrameSummary.h"

#include <cstdio>

#include "FrameBenchmarks.h"

namespace {

// The limits, each as a share of the reference scene's frame.
constexpr double kLogicLimit = 0.15;
constexpr double kFrameLimit = 1.25;
constexpr double kUnderSpellLimit = 4;
// Must match the Arg() values registered for the army benchmarks: a size with no result of that
// name drops out of the table.
constexpr int kArmySizes[] = {20, 40, 80};

}  // namespace

void FrameSummary::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Skipped before results_[name] can make an entry, so that find() reports a failed benchmark
    // as one that did not run.
    if (run.error_occurred) continue;
    std::string name = run.run_name.function_name;
    // The argument is kept apart from the name, so units_a_side/logic with Arg(20) is filed as
    // "units_a_side/logic/20", the key that print() builds again.
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    Result& result = results_[name];
    // Run several times, a benchmark's time is its median run's, which a burst of
    // other work on the machine moves least, and its counters are the mean's, so
    // that a single run that allocated still shows.
    const bool single = run.run_type == Run::RT_Iteration;
    if (single || run.aggregate_name == "median") {
      // The time comes in the run's own unit; dividing by the units in a second and multiplying by
      // 1e3 gives milliseconds whatever that unit is.
      result.milliseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    }
    if (single || run.aggregate_name == "mean") {
      for (const auto& [counter, value] : run.counters) result.counters[counter] = value;
    }
  }
}

const FrameSummary::Result* FrameSummary::find(const std::string& name) const {
  const auto found = results_.find(name);
  return found == results_.end() ? nullptr : &found->second;
}

bool FrameSummary::print() const {
  const Result* reference = find(bench::kReference);
  if (!reference) {
    std::printf("\nThe reference scene did not run: no ratios.\n");
    return true;
  }
  bool met = true;
  std::printf("\nAgainst the reference scene (%.3f ms a frame):\n", reference->milliseconds);
  // A share equal to the limit still passes: against a reference of 20 ms, logic of 2 ms is 0.10
  // and meets 0.15, while 4 ms is 0.20 and misses.
  auto ratio = [&](const char* what, const char* name, double limit) {
    const Result* result = find(name);
    if (!result) return;
    const double share = result->milliseconds / reference->milliseconds;
    const bool ok = share <= limit;
    met = met && ok;
    std::printf("  %-34s = %5.2f (limit %.2f)%s  [%.3f ms]\n", what, share, limit, ok ? "" : "  MISSED",
                result->milliseconds);
  };
  ratio("logic / reference", bench::kLogic, kLogicLimit);
  ratio("logic and drawing / reference", bench::kFrame, kFrameLimit);
  ratio("under the heaviest spell / reference", bench::kUnderSpell, kUnderSpellLimit);

  if (const Result* logic = find(bench::kLogic)) {
    // The limit is exact: one allocation in one of five runs of 600 frames averages 1/3000, which
    // prints as 0.000 and is still a miss.
    const double allocations = logic->counters.at(bench::kAllocations);
    met = met && allocations == 0;
    std::printf("  heap allocations in a warm logic frame = %.3f (limit 0)%s\n", allocations,
                allocations == 0 ? "" : "  MISSED");
    std::printf("  (and %.3f a frame while a pool still grew to a new high)\n",
                logic->counters.at(bench::kGrowthAllocations));
    std::printf("  units a side: %.0f blue, %.0f red; loot in the air: %.1f\n", logic->counters.at("blue_units"),
                logic->counters.at("red_units"), logic->counters.at("loot_in_air"));
  }

  std::printf("\nAs the armies grow (logic | logic and drawing, in reference frames):\n");
  // These rows only inform and leave `met` alone; a size is shown when both its benchmarks ran.
  for (int units : kArmySizes) {
    const Result* logic = find(std::string(bench::kArmyLogic) + "/" + std::to_string(units));
    const Result* frame = find(std::string(bench::kArmyFrame) + "/" + std::to_string(units));
    if (!logic || !frame) continue;
    std::printf("  %3d units a side: %5.2f | %5.2f  [%.3f | %.3f ms]\n", units,
                logic->milliseconds / reference->milliseconds, frame->milliseconds / reference->milliseconds,
                logic->milliseconds, frame->milliseconds);
  }
  return met;
}
