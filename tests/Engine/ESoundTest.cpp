#include "Engine/ESound.h"

#include <gtest/gtest.h>

#include <vector>

#include "Support/HubFixture.h"

namespace {

// Remembers how many times in a row each playback was asked for.
class CountingMixer final : public platform::Mixer {
 public:
  SoundId load(std::span<const std::byte>, bool) override { return 0; }
  ChannelId play(SoundId, double, int count) override {
    times.push_back(count);
    return static_cast<ChannelId>(times.size());
  }
  void stop(ChannelId) override {}
  void setVolume(ChannelId, double) override {}
  void setMasterVolume(double) override {}

  std::vector<int> times;
};

class ESoundTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    platform::services().mixer = &mixer;
  }
  CountingMixer mixer;
};

// A persistent sound starts again each time it ends: the mixer is asked to
// repeat it without end, on its first playback and on every replay.
TEST_F(ESoundTest, APersistentSoundRepeatsUntilStopped) {
  ESound counted(ResourcePool::SndButton, true, 1, 0, 3);
  ESound persistent(ResourcePool::SndButton, true, 1, 0, 3, true);
  persistent.replay();
  EXPECT_EQ(mixer.times, (std::vector<int>{3, platform::Mixer::kForever, platform::Mixer::kForever}));
}

}  // namespace
