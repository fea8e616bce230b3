#pragma once
// Stand-ins for the machine, so the real game runs without a window, sound or
// disk: a clock that moves only when told, storage in memory, links and loads
// that are only recorded, and a log that keeps its lines. Tests, benchmarks and
// the off-screen tools install them.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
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

// A portal client that records what it is asked.
class RecordingPortalClient final : public PortalClient {
 public:
  bool connect(std::string& error) override;
  bool submit(std::string_view key, std::int64_t value, std::string& error) override;
  bool failConnect = false;
  bool failSubmit = false;
  int connects = 0;
  std::vector<std::pair<std::string, std::int64_t>> submitted;
};

// Each load gets the outcome queued for it, at the next poll.
class ScriptedLoader final : public Loader {
 public:
  enum class Outcome { Complete, IoError, SecurityError, Never };
  void load(std::string_view url, Callbacks<std::span<const std::byte>> callbacks) override;
  void loadModule(std::string_view url, std::string_view integrity,
                  Callbacks<std::shared_ptr<PortalClient>> callbacks) override;
  std::optional<std::string> pageParameter(std::string_view name) override;
  void poll() override;

  std::deque<Outcome> outcomes;  // empty: every load fails with an input/output error
  std::vector<std::string> requested;
  std::vector<std::byte> content;  // what a completed load gives
  std::shared_ptr<RecordingPortalClient> client = std::make_shared<RecordingPortalClient>();
  std::map<std::string, std::string, std::less<>> parameters;

 private:
  struct Pending {
    Outcome outcome;
    Callbacks<std::span<const std::byte>> bytes;
    Callbacks<std::shared_ptr<PortalClient>> module;
    bool isModule;
  };
  Outcome next();
  std::deque<Pending> pending_;
};

class CapturingLog final : public LogSink {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  bool contains(std::string_view text) const;
  std::vector<std::string> lines;
};

}  // namespace platform
