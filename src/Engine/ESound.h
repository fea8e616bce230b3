#pragma once
// One playable sound that never sounds twice at once: a new request cuts the
// running playback and starts again from the beginning. One global mute scales
// every sound, music included, to silence while playback goes on.
#include "Engine/ResourcePool.h"
#include "Platform/Services.h"

class ESound {
 public:
  // `times` plays the sound that many times in a row (0 and 1: once);
  // `persistent` plays it again each time it ends, until it is stopped.
  explicit ESound(const SoundAsset& so, bool autoPlay = true, double vol = 1, double start = 0, int times = 1,
                  bool persistent = false);
  ~ESound();
  ESound(const ESound&) = delete;
  ESound& operator=(const ESound&) = delete;

  void play();
  void replay();
  double volume() const { return volume_; }
  void setVolume(double value);
  const SoundAsset& asset() const { return asset_; }

  // Decodes the sound for the mixer ahead of its first use (the loading screen
  // does this for every sound); later ESounds of the same asset share it.
  static platform::Mixer::SoundId prepare(const SoundAsset& asset);

  static bool mute() { return mute_; }
  static void setMute(bool value);

 private:
  const SoundAsset& asset_;
  platform::Mixer::SoundId sound_ = -1;
  platform::Mixer::ChannelId channel_ = platform::Mixer::kNoChannel;
  double startTime_;
  int times_;
  bool persistent_;
  double volume_;

  static constexpr double kGlobalVolume = 1;
  inline static bool mute_ = false;
};
