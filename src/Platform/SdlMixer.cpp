/*
 * Plays sounds through SDL_mixer: short ones decoded whole onto numbered channels, streamed ones
 * through the single music slot. Starting a sound returns an id that joins its channel with a
 * count of starts there, so later calls on a replaced sound are ignored. Individual volumes are
 * set at half scale, and a hook on the final mix doubles them, applies the master volume and
 * softens peaks. When the audio device cannot be opened, a mixer that makes no sound takes its
 * place, so the caller gets a usable object either way.
 */
#include "Platform/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kChannels = 32;
// Lies outside 0 to 31, so music can share the id scheme with the ordinary channels.
constexpr int kMusicChannel = 1000;
constexpr double kFullVolume = 64;  // of the mixer's 128

// Written by the game and read on the audio thread, hence atomic.
std::atomic<float> masterGain{1.0f};

// Runs on the audio thread: the master volume, the doubling, and a soft limit
// above 0.7 of full scale.
void postMix(void*, Uint8* stream, int length) {
  // Makes up for kFullVolume being half of the mixer's range.
  const float gain = masterGain.load() * 2.0f;
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = length / 2;
  for (int i = 0; i < count; ++i) {
    float x = samples[i] / 32768.0f * gain;
    const float a = std::fabs(x);
    // Up to 0.7 the sample is unchanged; beyond it the curve bends towards 1 without a jump. A
    // level of 1.0 comes out as 0.7 + 0.3 * tanh(1), about 0.93.
    if (a > 0.7f) x = std::copysign(0.7f + 0.3f * std::tanh((a - 0.7f) / 0.3f), x);
    samples[i] = static_cast<Sint16>(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
  }
}

// The channel sits above bit 32 and the generation below it, so a generation must fit in 32 bits.
Mixer::ChannelId makeId(int channel, std::int64_t generation) { return std::int64_t{channel} << 32 | generation; }

class SdlMixer final : public Mixer {
 public:
  SdlMixer() : generations_(kChannels, 0) {}
  ~SdlMixer() override {
    // Playback stops before the sounds are freed, and they are freed before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& s : sounds_) {
      if (s.chunk) Mix_FreeChunk(s.chunk);
      if (s.music) Mix_FreeMusic(s.music);
    }
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundId load(std::span<const std::byte> ogg, bool stream) override {
    // SDL reads these bytes in place without copying them. Streamed music is decoded while it
    // plays, so its bytes must outlive the mixer.
    SDL_RWops* rw = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
    Sound s;
    if (stream) {
      s.music = Mix_LoadMUS_RW(rw, 1);
    } else {
      s.chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (!s.music && !s.chunk) {
      log(std::string("cannot decode a sound: ") + Mix_GetError());
      return -1;
    }
    sounds_.push_back(s);
    return static_cast<SoundId>(sounds_.size() - 1);
  }

  ChannelId play(SoundId sound, double startSeconds, int times) override {
    if (sound < 0 || sound >= static_cast<SoundId>(sounds_.size())) return kNoChannel;
    const Sound& s = sounds_[static_cast<std::size_t>(sound)];
    const bool forever = times == kForever;
    const int count = std::max(1, times);
    if (s.music) {
      // Mix_PlayMusic counts plays, while Mix_PlayChannel below counts repeats, hence `count` here
      // and `count - 1` there.
      if (Mix_PlayMusic(s.music, forever ? -1 : count) != 0) return kNoChannel;
      if (startSeconds > 0) Mix_SetMusicPosition(startSeconds);
      return makeId(kMusicChannel, ++musicGeneration_);
    }
    // The -1 asks for a free channel; when all are busy the call fails and the sound is dropped.
    const int channel = Mix_PlayChannel(-1, s.chunk, forever ? -1 : count - 1);
    if (channel < 0 || channel >= kChannels) return kNoChannel;
    return makeId(channel, ++generations_[static_cast<std::size_t>(channel)]);
  }

  void stop(ChannelId id) override {
    if (!current(id)) return;
    if (channelOf(id) == kMusicChannel) {
      Mix_HaltMusic();
    } else {
      Mix_HaltChannel(channelOf(id));
    }
  }

  void setVolume(ChannelId id, double volume) override {
    if (!current(id)) return;
    // Volume 1 becomes 64, and 2 reaches the mixer's limit of 128.
    const int v = static_cast<int>(std::lround(std::clamp(volume * kFullVolume, 0.0, double{MIX_MAX_VOLUME})));
    if (channelOf(id) == kMusicChannel) {
      Mix_VolumeMusic(v);
    } else {
      Mix_Volume(channelOf(id), v);
    }
  }

  void setMasterVolume(double volume) override { masterGain.store(static_cast<float>(volume)); }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
  };
  static int channelOf(ChannelId id) { return static_cast<int>(id >> 32); }
  // If channel 3 was started a fifth time and then a sixth, the id holding 5 no longer matches, so
  // stopping the old sound cannot cut off the new one.
  bool current(ChannelId id) const {
    if (id < 0) return false;
    const int channel = channelOf(id);
    const std::int64_t generation = id & 0xFFFFFFFF;
    if (channel == kMusicChannel) return generation == musicGeneration_;
    return channel < kChannels && generations_[static_cast<std::size_t>(channel)] == generation;
  }

  std::vector<Sound> sounds_;
  std::vector<std::int64_t> generations_;
  std::int64_t musicGeneration_ = 0;
};

// Hands out fresh ids like the real mixer, so callers need no separate path for silence.
class SilentMixer final : public Mixer {
 public:
  SoundId load(std::span<const std::byte>, bool) override { return next_++; }
  ChannelId play(SoundId, double, int) override { return ++channel_; }
  void stop(ChannelId) override {}
  void setVolume(ChannelId, double) override {}
  void setMasterVolume(double) override {}

 private:
  SoundId next_ = 0;
  ChannelId channel_ = 0;
};

}  // namespace

std::unique_ptr<Mixer> openSdlMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(std::string("no sound device, the game runs silent: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log(std::string("no sound device, the game runs silent: ") + Mix_GetError());
    // Undoes the subsystem start, since no mixer will exist whose destructor could do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // The gain is global and outlives a mixer, so it is reset before the hook starts reading it.
  masterGain.store(1.0f);
  Mix_SetPostMix(&postMix, nullptr);
  return std::make_unique<SdlMixer>();
}

std::unique_ptr<Mixer> makeSilentMixer() { return std::make_unique<SilentMixer>(); }

std::unique_ptr<Mixer> openMixerOrSilence() {
  std::unique_ptr<Mixer> mixer = openSdlMixer();
  return mixer ? std::move(mixer) : makeSilentMixer();
}

}  // namespace platform
