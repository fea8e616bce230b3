#pragma once
// Reports the frame benchmarks as the console does and keeps each one's time
// per frame, to end with what matters: the game's frame against the reference
// scene's, the allocations of a warm frame and how the cost grows with the armies.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class FrameSummary final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints the comparison; false when a figure misses its limit.
  bool print() const;

 private:
  struct Result {
    double milliseconds;
    std::map<std::string, double> counters;
  };
  const Result* find(const std::string& name) const;

  std::map<std::string, Result> results_;
};
