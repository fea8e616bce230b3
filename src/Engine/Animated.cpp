/*
 * Picks an animation by name and moves it on by elapsed time. play() points currentAnimation into
 * the deque and sets the first entry; stepAnimation then updates currentIndex and raises dirty for
 * the owner to draw.
 */
#include "Engine/Animated.h"

#include <algorithm>

#include "Platform/Services.h"

void Animated::addAnimation(std::string name, std::vector<int> frames, double frameRate, bool looped) {
  animations.emplace_back(std::move(name), std::move(frames), frameRate, looped);
}

void Animated::rewindAnimation() {
  animationFinished = false;
  currentFrame = 0;
  currentIndex = 0;
  frameTimer = 0;
}

void Animated::play(std::string_view animName, bool force, bool randomIndex) {
  if (!force && currentAnimation && currentAnimation->name == animName &&
      (currentAnimation->looped || !animationFinished)) {
    return;
  }
  rewindAnimation();
  for (const Anim& anim : animations) {
    if (anim.name != animName) continue;
    currentAnimation = &anim;
    // An animation with no delay is never stepped, so it has to count as finished from the start.
    animationFinished = anim.delay <= 0;
    const int entries = static_cast<int>(anim.frames.size());
    if (randomIndex && entries > 0) {
      currentFrame = std::min(entries - 1, static_cast<int>(platform::random01() * entries));
    }
    if (entries > 0) currentIndex = anim.frames[static_cast<std::size_t>(currentFrame)];
    return;
  }
}

void Animated::stepAnimation(double ftime) {
  const Anim* anim = currentAnimation;
  if (!anim || anim->delay <= 0 || anim->frames.empty() || (!anim->looped && animationFinished)) return;
  const int last = static_cast<int>(anim->frames.size()) - 1;
  frameTimer += ftime;
  // Leftover time carries over: at 12 entries a second, a step of 0.2 s from zero passes two
  // entries and keeps about 0.033 s.
  while (frameTimer > anim->delay) {
    frameTimer -= anim->delay;
    if (currentFrame == last) {
      animationFinished = true;
      if (anim->looped) currentFrame = 0;
    } else {
      ++currentFrame;
    }
    currentIndex = anim->frames[static_cast<std::size_t>(currentFrame)];
    dirty = true;
    if (animationFinished && !anim->looped) break;  // held on its last entry
  }
}
