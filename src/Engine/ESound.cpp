/*
 * Plays sounds through the platform mixer. prepare() loads each asset once and shares its id by
 * name; an ESound then starts playbacks of that id and remembers the latest channel, which
 * replay(), setVolume() and the destructor act on. Without a mixer, calls make no sound.
 */
#include "Engine/ESound.h"

#include <map>
#include <string>

#include "Engine/AssetArchive.h"

namespace {

platform::Mixer* mixer() { return platform::services().mixer; }

bool isMusic(const SoundAsset& asset) { return asset.name.starts_with("SndMusic"); }

// Keys are views, so asset names must outlive this map.
std::map<std::string_view, platform::Mixer::SoundId>& prepared() {
  static std::map<std::string_view, platform::Mixer::SoundId> sounds;
  return sounds;
}

}  // namespace

// Only a reference to the asset is kept; it must outlive this object.
ESound::ESound(const SoundAsset& so, bool autoPlay, double vol, double start, int times, bool persistent)
    : asset_(so), startTime_(start), times_(times), persistent_(persistent), volume_(vol) {
  sound_ = prepare(so);
  if (autoPlay) play();
}

platform::Mixer::SoundId ESound::prepare(const SoundAsset& asset) {
  auto& sounds = prepared();
  if (const auto it = sounds.find(asset.name); it != sounds.end()) return it->second;
  // Without a mixer nothing is decoded, and nothing is remembered: a mixer
  // installed later still gets the sound.
  if (!mixer()) return -1;
  platform::Mixer::SoundId id = -1;
  if (const auto bytes = assets::bytesOf(asset.path)) {
    id = mixer()->load(*bytes, isMusic(asset));
  } else {
    platform::log("missing sound " + std::string(asset.name));
  }
  // A missing file is remembered as -1 too, so it is looked up and logged once.
  sounds.emplace(asset.name, id);
  return id;
}

ESound::~ESound() {
  if (mixer() && channel_ != platform::Mixer::kNoChannel) mixer()->stop(channel_);
}

void ESound::play() {
  // The mixer repeats a persistent sound itself, so nothing has to watch for its end.
  const int times = persistent_ ? platform::Mixer::kForever : times_;
  channel_ = mixer() && sound_ >= 0 ? mixer()->play(sound_, startTime_, times) : platform::Mixer::kNoChannel;
  if (channel_ == platform::Mixer::kNoChannel) {
    platform::log("soundChannel not available");
    return;
  }
  mixer()->setVolume(channel_, volume_);
}

// Stops first, because play() overwrites channel_ and the old playback could no longer be reached.
void ESound::replay() {
  if (channel_ != platform::Mixer::kNoChannel && mixer()) mixer()->stop(channel_);
  play();
}

void ESound::setVolume(double value) {
  // Stored even when silent; the next play() applies it.
  volume_ = value;
  if (channel_ != platform::Mixer::kNoChannel && mixer()) mixer()->setVolume(channel_, volume_);
}

void ESound::setMute(bool value) {
  mute_ = value;
  // Acts on the master volume, so each channel keeps its own.
  if (mixer()) mixer()->setMasterVolume(value ? 0 : kGlobalVolume);
}
