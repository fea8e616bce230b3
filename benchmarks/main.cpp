// The benchmark program. With no arguments it runs the frame benchmarks (any
// Google Benchmark flag applies) and then prints how the game compares with
// the reference scene. Other modes:
//   --window   the figures that need a real window (WindowMeasures.h)
//   --spells   every spell's effect, cast in the last battle: its frames, its
//              peak of draws and its cost, to tell which one is heaviest
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/AssetArchive.h"
#include "FrameSummary.h"
#include "Platform/Archive.h"
#include "SpellSurvey.h"
#include "WindowMeasures.h"

int main(int argc, char** argv) {
  assets::open(platform::embeddedArchiveBytes());
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--window") return window::measure(argv[0]);
  if (mode.starts_with("--window-child=")) return window::child(mode.substr(std::strlen("--window-child=")));
  if (mode == "--spells") return surveySpells();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  FrameSummary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  return summary.print() ? 0 : 1;
}
