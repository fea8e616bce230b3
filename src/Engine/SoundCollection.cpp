/*
 * Replays an effect at once, or through a delayed call registered under this collection so that
 * the destructor can cancel those still waiting.
 */
#include "Engine/SoundCollection.h"

#include "Platform/Tween.h"

SoundCollection::SoundCollection() = default;

SoundCollection::~SoundCollection() { platform::Tweens::global().killTweensOf(this); }

void SoundCollection::play(ESound& sound, double delay) {
  if (delay <= 0) {
    sound.replay();
    return;
  }
  ESound* target = &sound;
  platform::Tweens::global().delayedCall(
      static_cast<float>(delay), [target] { target->replay(); }, this);
}
