#include "Engine/ESound.h"

#include "Engine/AssetArchive.h"

namespace {

platform::Mixer* mixer() { return platform::services().mixer; }

bool isMusic(const SoundAsset& asset) { return asset.name.starts_with("SndMusic"); }

}  // namespace

ESound::ESound(const SoundAsset& so, bool autoPlay, double vol, double start, int times, bool persistent)
    : asset_(so), startTime_(start), times_(times), persistent_(persistent), volume_(vol) {
  if (const auto bytes = assets::bytesOf(so.path); bytes && mixer()) {
    sound_ = mixer()->load(*bytes, isMusic(so));
  } else {
    platform::log("missing sound " + std::string(so.name));
  }
  if (autoPlay) play();
}

ESound::~ESound() {
  if (mixer() && channel_ != platform::Mixer::kNoChannel) mixer()->stop(channel_);
}

void ESound::play() {
  channel_ = mixer() && sound_ >= 0 ? mixer()->play(sound_, startTime_, persistent_ ? 1 : times_)
                                    : platform::Mixer::kNoChannel;
  if (channel_ == platform::Mixer::kNoChannel) {
    platform::log("soundChannel not available");
    return;
  }
  mixer()->setVolume(channel_, volume_);
}

void ESound::replay() {
  if (channel_ != platform::Mixer::kNoChannel && mixer()) mixer()->stop(channel_);
  play();
}

void ESound::setVolume(double value) {
  volume_ = value;
  if (channel_ != platform::Mixer::kNoChannel && mixer()) mixer()->setVolume(channel_, volume_);
}

void ESound::update() {
  if (persistent_ && channel_ != platform::Mixer::kNoChannel && !isPlaying()) replay();
}

bool ESound::isPlaying() const { return mixer() && mixer()->playing(channel_); }

void ESound::setMute(bool value) {
  mute_ = value;
  if (mixer()) mixer()->setMasterVolume(value ? 0 : kGlobalVolume);
}
