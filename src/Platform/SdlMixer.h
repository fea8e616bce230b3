#pragma once
// The mixer on SDL_mixer: effects as decoded chunks on their own channels, music
// streamed. Volumes run with 64 as full so that 1.5 still fits under the mixer's
// limit; the final mix doubles them back, holds the master volume (0 mutes the
// music too) and softens peaks so that many effects at once do not clip.
#include <memory>

#include "Platform/Services.h"

namespace platform {

// The real mixer, or null (with a log line) when there is no sound device.
std::unique_ptr<Mixer> openSdlMixer();
// A mixer that plays nothing and remembers what it was asked to.
std::unique_ptr<Mixer> makeSilentMixer();
// The real mixer, or the silent one when there is no sound device: the game
// plays on either way.
std::unique_ptr<Mixer> openMixerOrSilence();

}  // namespace platform
