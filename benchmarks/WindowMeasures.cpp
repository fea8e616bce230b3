/*
 * Measures what only a real window can show: time to the first frame, memory held, and whether a
 * minimised game stops drawing. measure() runs this same program again as child processes, so that
 * every launch and every memory figure starts from a fresh process. A child does its work in
 * child() and writes lines of a key and a number to its standard output, which runChild() collects
 * through a pipe. The keys are the contract between the two sides: one that never arrives reads as
 * -1 or as an empty list, and the checks in measure() are written to fail on it.
 */
#include "WindowMeasures.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Battlefield.h"
#include "Engine/Defines.h"
#include "ReferenceScene.h"
#include "Support/GameHarness.h"

namespace window {
namespace {

constexpr int kLaunches = 5;
constexpr int kBareFrames = 600;
constexpr int kRetries = 20;
constexpr double kBattleSeconds = 20, kRetrySeconds = 5;
constexpr int kMinimisedFrames = 120;
// The limits.
constexpr double kLaunchLimit = 1.5;    // times the bare window's first frame
constexpr double kBattleLimitMiB = 96;  // more than the bare window holds
constexpr double kFlatLimitMiB = 4;     // growth from the first retry to the last
using Clock = std::chrono::steady_clock;

// The resident memory of this process, in MiB.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kib;
      break;
    }
    // Drops the rest of a line whose first word is another key. If VmRSS never turns up the result
    // is 0, which measure() does not accept as a figure.
    status.ignore(1 << 12, '\n');
  }
  return kib / 1024;
}

void report(const char* key, double value) {
  std::printf("%s %.3f\n", key, value);
  // Output to a pipe is held back until its buffer fills, but the parent takes the time at which
  // "shown" arrives, so each line has to leave at once.
  std::fflush(stdout);
}

// The game's only window, which the platform layer keeps to itself.
SDL_Window* gameWindow() {
  // SDL numbers windows from 1 upwards, so trying the low ids finds the window without a handle
  // from the platform layer.
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
  }
  return nullptr;
}

int bareChild(bool launchOnly) {
  std::string error;
  auto scene = ReferenceScene::inWindow(error);
  if (!scene) throw std::runtime_error(error);
  scene->drawFrame();
  report("shown", 1);
  if (launchOnly) return 0;
  // Starts at 1 because the frame drawn before "shown" is the first of the 600.
  for (int i = 1; i < kBareFrames; ++i) scene->drawFrame();
  report("rss", residentMiB());
  return 0;
}

int gameChild(bool launchOnly) {
  auto harness = std::make_unique<GameHarness>(1, Defines::BUILD_DISTRIBUTION_MODE, platform::Window::Mode::Screen);
  harness->step();
  report("shown", 1);
  if (launchOnly) return 0;
  // Takes over the harness whose loading screen was just timed, so the battle goes on in the same
  // window and process.
  Battlefield field(std::move(harness), {.window = platform::Window::Mode::Screen});
  field.warmUp(kBattleSeconds);
  report("rss", residentMiB());
  for (int i = 1; i <= kRetries; ++i) {
    field.retry();
    // Every new battle is played for the same time before its sample, so that the samples are
    // taken at the same stage and can be compared.
    field.warmUp(kRetrySeconds);
    report("retry", residentMiB());
  }
  GameHarness& h = field.harness();
  SDL_Window* shown = gameWindow();
  if (!shown) throw std::runtime_error("the game's window is nowhere");
  SDL_MinimizeWindow(shown);
  if (!h.stepUntil([&] { return h.window().minimized(); }, 120)) {
    // Not an error of the child: it ends normally, and measure() reports that there is no figure
    // and counts it as a miss.
    report("minimise-failed", 1);
    return 0;
  }
  const auto before = h.window().framesDrawn();
  h.step(kMinimisedFrames);
  report("minimised-drawn", static_cast<double>(h.window().framesDrawn() - before));
  // A window manager may only have unmapped it: show it again, then restore.
  SDL_ShowWindow(shown);
  SDL_RestoreWindow(shown);
  // The outcome of the wait is not checked here; measure() instead asks that some frames were
  // drawn after it.
  h.stepUntil([&] { return !h.window().minimized(); }, 120);
  const auto restored = h.window().framesDrawn();
  h.step(10);
  report("restored-drawn", static_cast<double>(h.window().framesDrawn() - restored));
  return 0;
}

// What one child reported: its first "shown" after so many seconds, and every
// other key with its values in order.
struct ChildReport {
  double shownSeconds = -1;
  std::map<std::string, std::vector<double>> values;
};

ChildReport runChild(const std::string& program, const std::string& what) {
  // With exec the shell that popen starts turns into the program itself, so no shell stays behind
  // as its parent.
  const std::string command = "exec '" + program + "' --window-child=" + what;
  ChildReport out;
  const auto start = Clock::now();
  // Closing the pipe waits for the child to end, so children run one at a time and do not disturb
  // each other's figures. The exit status is not kept; a child that failed shows by the keys it
  // did not send.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot start " + command);
  char line[256];
  while (std::fgets(line, sizeof line, pipe.get())) {
    char key[64];
    double value = 0;
    // Lines that are not a word followed by a number are passed over. The width of 63 leaves room
    // in `key` for the closing zero.
    if (std::sscanf(line, "%63s %lf", key, &value) != 2) continue;
    if (std::string(key) == "shown" && out.shownSeconds < 0) {
      // Counted from before popen, so it includes starting the process as well as drawing the
      // frame.
      out.shownSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    out.values[key].push_back(value);
  }
  return out;
}

double medianLaunch(const std::string& program, const std::string& what) {
  std::vector<double> seconds;
  for (int i = 0; i < kLaunches; ++i) seconds.push_back(runChild(program, what + ":launch").shownSeconds);
  std::sort(seconds.begin(), seconds.end());
  // Of five sorted times this is index 2, the third. A launch that never showed counts as -1 and
  // sorts to the front, so the median itself turns negative once three of them fail.
  return seconds[seconds.size() / 2];
}

double first(const ChildReport& r, const std::string& key) {
  const auto found = r.values.find(key);
  return found == r.values.end() || found->second.empty() ? -1 : found->second.front();
}

}  // namespace

int child(const std::string& what) {
  const bool launchOnly = what.ends_with(":launch");
  // "bare:launch" gives "bare"; without a colon find() returns npos and substr() takes the whole
  // text.
  const std::string kind = what.substr(0, what.find(':'));
  try {
    if (kind == "bare") return bareChild(launchOnly);
    if (kind == "game") return gameChild(launchOnly);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornholm_bench: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "vornholm_bench: no window child \"%s\"\n", kind.c_str());
  return 2;
}

int measure(const char* program) {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  // readlink() writes no closing zero and returns the length, or -1 on failure, so the string is
  // cut to that length, and an empty one falls back to the name passed in.
  self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  if (self.empty()) self = program;

  bool met = true;
  // Folds each check into `met` and returns the text to print after it, so a check can stand among
  // printf's arguments.
  auto verdict = [&](bool ok) {
    met = met && ok;
    return ok ? "" : "  MISSED";
  };
  const double bareLaunch = medianLaunch(self, "bare"), gameLaunch = medianLaunch(self, "game");
  std::printf("First frame after launch (median of %d): bare window %.3f s, loading screen %.3f s\n", kLaunches,
              bareLaunch, gameLaunch);
  const double launchRatio = gameLaunch / bareLaunch;
  std::printf("  loading screen / bare window = %.2f (limit %.2f)%s\n", launchRatio, kLaunchLimit,
              verdict(bareLaunch > 0 && gameLaunch > 0 && launchRatio <= kLaunchLimit));

  const ChildReport bare = runChild(self, "bare"), game = runChild(self, "game");
  const double bareMiB = first(bare, "rss"), battleMiB = first(game, "rss");
  std::printf("Memory: bare window %.1f MiB, last battle %.1f MiB\n", bareMiB, battleMiB);
  std::printf("  last battle - bare window = %.1f MiB (limit %.0f)%s\n", battleMiB - bareMiB, kBattleLimitMiB,
              verdict(bareMiB > 0 && battleMiB > 0 && battleMiB - bareMiB <= kBattleLimitMiB));

  const auto retries = game.values.count("retry") ? game.values.at("retry") : std::vector<double>{};
  std::printf("Memory over %zu retries (MiB):", retries.size());
  for (double mib : retries) std::printf(" %.1f", mib);
  const double growth = retries.empty() ? 0 : retries.back() - retries.front();
  std::printf("\n  growth from the first retry to the last = %.1f MiB (limit %.0f)%s\n", growth, kFlatLimitMiB,
              verdict(static_cast<int>(retries.size()) == kRetries && growth <= kFlatLimitMiB));

  if (first(game, "minimise-failed") > 0) {
    std::printf("Minimised: the window manager did not minimise the window (no figure)\n");
    met = false;
  } else {
    const double drawn = first(game, "minimised-drawn"), restored = first(game, "restored-drawn");
    std::printf("Minimised: %.0f frames drawn in %d frames (limit 0)%s; %.0f of 10 once restored\n", drawn,
                kMinimisedFrames, verdict(drawn == 0 && restored > 0), restored);
  }
  return met ? 0 : 1;
}

}  // namespace window
