#pragma once
// Stand-ins for the machine, so the real game runs without a window, sound or
// disk: a clock that moves only when told, storage in memory, links and loads
// that are only recorded, and a log that keeps its lines. Tests, benchmarks and
// the off-screen tools install them.
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Platform/Services.h"

namespace platform {

class ManualClock final : public Clock {
 public:
  double milliseconds() override { return now; }
  void advance(double ms) { now += ms; }
  double now = 0;
};

// The same numbers for the same seed, on every run.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double next() override {
    // 53 random bits make a double in [0, 1) without depending on the library's distributions.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  }

 private:
  std::mt19937_64 engine_;
};

class MemoryStorage final : public Storage {
 public:
  ReadResult read(std::string_view name, std::string& out) override;
  bool write(std::string_view name, std::string_view data) override;
  bool setAside(std::string_view name) override;

  std::map<std::string, std::string, std::less<>> records;
  std::vector<std::string> setAsideRecords;
  bool unreadable = false;  // reading fails as a damaged disk would
  bool full = false;        // writing fails as a full disk would
};

class RecordingLinks final : public Links {
 public:
  void open(std::string_view url) override { opened.emplace_back(url); }
  std::vector<std::string> opened;
};

// Each load gets the outcome queued for it, at the next poll.
class ScriptedLoader final : public Loader {
 public:
  enum class Outcome { Complete, IoError, SecurityError, Never };
  void load(std::string_view url, Callbacks callbacks) override;
  void poll() override;

  std::deque<Outcome> outcomes;  // empty: every load fails with an input/output error
  std::vector<std::string> requested;

 private:
  std::deque<std::pair<Outcome, Callbacks>> pending_;
};

class CapturingLog final : public LogSink {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  bool contains(std::string_view text) const;
  std::vector<std::string> lines;
};

}  // namespace platform
