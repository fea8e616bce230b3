#pragma once
// The seams between the game and the machine: the clock, the random source,
// storage, links, loading by address, the mixer and the log. The desktop and the
// browser each install their own; tests install fakes, so the real game runs
// without a window, faster than real time, and repeats exactly from a seed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the program started.
  virtual double milliseconds() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
};

// Named records kept on the device.
class Storage {
 public:
  virtual ~Storage() = default;
  enum class ReadResult { Ok, Missing, Unreadable };
  virtual ReadResult read(std::string_view name, std::string& out) = 0;
  // Replaces the record whole, or leaves the old one whole and returns false.
  virtual bool write(std::string_view name, std::string_view data) = 0;
  // Moves an unreadable record out of the way under another name; false when it cannot.
  virtual bool setAside(std::string_view name) = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  // Opens the address in a new browser window, without access to this one.
  virtual void open(std::string_view url) = 0;
};

// A module loaded by address: the sponsor portal's client.
class PortalClient {
 public:
  virtual ~PortalClient() = default;
  // Connects its services; false with the reason when that fails.
  virtual bool connect(std::string& error) = 0;
  // Submits a named statistic; false with the reason when that fails.
  virtual bool submit(std::string_view key, std::int64_t value, std::string& error) = 0;
};

// Loads content from an address. Exactly one outcome arrives, later, between frames.
class Loader {
 public:
  virtual ~Loader() = default;
  template <class Content>
  struct Callbacks {
    std::function<void(Content)> complete;
    std::function<void(std::string_view)> ioError;
    std::function<void(std::string_view)> securityError;
  };
  // A picture or other bytes.
  virtual void load(std::string_view url, Callbacks<std::span<const std::byte>> callbacks) = 0;
  // The portal's client, run as a script of the page; checked against the
  // integrity hash when one is given.
  virtual void loadModule(std::string_view url, std::string_view integrity,
                          Callbacks<std::shared_ptr<PortalClient>> callbacks) = 0;
  // A parameter that the hosting page gave the game, if any.
  virtual std::optional<std::string> pageParameter(std::string_view name) = 0;
  // Runs the outcomes that have arrived. Called once per frame.
  virtual void poll() = 0;
};

// Sound playback. Channels are handles that go stale when their playback ends.
class Mixer {
 public:
  using SoundId = int;
  using ChannelId = std::int64_t;
  static constexpr ChannelId kNoChannel = -1;
  // As `times`: over and over until stopped.
  static constexpr int kForever = -1;

  virtual ~Mixer() = default;
  // Prepares a sound from its Ogg bytes (which must outlive it); music streams.
  virtual SoundId load(std::span<const std::byte> ogg, bool stream) = 0;
  // Plays from `startSeconds`, `times` times in a row (0 and 1 both once), or
  // without end for kForever.
  virtual ChannelId play(SoundId sound, double startSeconds, int times) = 0;
  virtual void stop(ChannelId channel) = 0;
  virtual void setVolume(ChannelId channel, double volume) = 0;
  // Scales everything that sounds, music included; 0 is silence while playback goes on.
  virtual void setMasterVolume(double volume) = 0;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void line(std::string_view text) = 0;
};

struct Services {
  Clock* clock = nullptr;
  Random* random = nullptr;
  Storage* storage = nullptr;
  Links* links = nullptr;
  Loader* loader = nullptr;
  Mixer* mixer = nullptr;
  LogSink* log = nullptr;
};

// The services in force. Every pointer is set once the platform has started.
Services& services();
// Writes one line to the log (standard error on the desktop).
void log(std::string_view text);
// A draw of the random source in force: uniform in [0, 1); 0 before the platform starts.
double random01();

}  // namespace platform
