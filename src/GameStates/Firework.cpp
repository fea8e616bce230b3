/*
 * Runs a reusable one-shot animation with two states. init() parks it hidden, startAnimation()
 * shows it and plays the burst with its sound, and update() hides it again when the animation
 * ends, ready for another start.
 */
#include "GameStates/Firework.h"

#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"

namespace {

constexpr int kFrameSize = 73;
constexpr double kSoundDelay = 0.1;

}  // namespace

Firework::Firework(platform::Container* mainMC) : SpriteBitmap(mainMC) {
  loadGraphic(ResourcePool::ImgFireworks, 0, 0, kFrameSize, kFrameSize);
  addAnimation("standby", {0}, 60, true);
  addAnimation("explode", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 16, false);
}

void Firework::init() {
  SpriteBitmap::init();
  play("standby");
  finished = true;
  setVisible(false);
  state = BurstState::Idle;
}

void Firework::startAnimation() {
  play("explode", true);
  if (Defines::sc) Defines::sc->play(Defines::sc->firework, kSoundDelay);
  setVisible(true);
  finished = false;
  state = BurstState::Bursting;
}

void Firework::update() {
  SpriteBitmap::update();
  // Checked after the base update, which advances the animation, so the burst is hidden in the
  // same frame in which it ends.
  if (state == BurstState::Bursting && animationFinished) {
    setVisible(false);
    finished = true;
    state = BurstState::Idle;
  }
}
