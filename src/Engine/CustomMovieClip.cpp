/*
 * Plays a timeline clip as a game sprite, with motion, health and named animations. The position
 * lives in the clip itself, so a graphic must be loaded before setX or setY has any effect. Each
 * update moves the clip, steps the animation and then draws the new frame if one is due.
 */
#include "Engine/CustomMovieClip.h"

#include "Engine/ClipAssets.h"
#include "Engine/Tick.h"

namespace {

float f(double value) { return static_cast<float>(value); }

}  // namespace

CustomMovieClip::CustomMovieClip(platform::Container* mainMC, unsigned owner) : SpriteBasic(mainMC, owner) {}

CustomMovieClip::~CustomMovieClip() = default;

void CustomMovieClip::init() {
  SpriteBasic::init();
  rewindAnimation();
  resetMotion();
  alive = true;
  health = maxHealth = 10;
  dirty = false;
  immovable = false;
}

void CustomMovieClip::loadGraphic(const ClipAsset& mc, double offsetX, double offsetY) {
  loadGraphic(assets::clip(mc), offsetX, offsetY);
}

void CustomMovieClip::loadGraphic(std::shared_ptr<const platform::ClipData> mc, double offsetX, double offsetY) {
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  movieClip = std::make_unique<platform::Clip>(std::move(mc));
  // The clip must not run by itself, since its frames are chosen through setFrame.
  movieClip->stop();
  movieClip->setPosition(f(offsetX), f(offsetY));
}

void CustomMovieClip::setFrame(int frameNumber, bool force) {
  if (!force && frameNumber == lastPlayedFrame) return;
  if (movieClip) movieClip->gotoAndStop(frameNumber);
  dirty = false;
  lastPlayedFrame = frameNumber;
}

void CustomMovieClip::generateFullAnimation(std::string name, double frameRate, bool looped) {
  // A clip of four frames gives 0, 1, 2, 3. Without a loaded clip the list is empty and the
  // animation never steps.
  std::vector<int> frames(static_cast<std::size_t>(movieClip ? movieClip->totalFrames() : 0));
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int>(i);
  addAnimation(std::move(name), std::move(frames), frameRate, looped);
}

void CustomMovieClip::update() {
  // Halting comes before the motion step, so a dead or immovable sprite loses its motion first,
  // while its animation still goes on.
  if (!alive || immovable) halt();
  const Displacement moved = stepMotion(Tick::ftime);
  if (moved.x != 0) setX(x() + moved.x);
  if (moved.y != 0) setY(y() + moved.y);
  stepAnimation(Tick::ftime);
  if (dirty) setFrame(currentIndex);
}

void CustomMovieClip::hurt(double damage, SpriteBasic* /*whoHurtMe*/) {
  if (!alive) return;
  health -= damage;
  // Reaching exactly 0 kills: from 10, two hits of 5 are enough, and later hits are ignored once
  // alive is false.
  if (health <= 0) kill();
}

void CustomMovieClip::destroy() {
  if (movieClip) movieClip->removeChildren();
  movieClip.reset();
  // Cleared before the deque is emptied, because it points at one of its elements.
  currentAnimation = nullptr;
  animations.clear();
  SpriteBasic::destroy();
}

double CustomMovieClip::x() const { return movieClip ? movieClip->x() : 0; }
double CustomMovieClip::y() const { return movieClip ? movieClip->y() : 0; }
void CustomMovieClip::setX(double value) {
  if (movieClip) movieClip->setX(f(value));
}
void CustomMovieClip::setY(double value) {
  if (movieClip) movieClip->setY(f(value));
}
double CustomMovieClip::width() const { return movieClip ? movieClip->width() : 0; }
double CustomMovieClip::height() const { return movieClip ? movieClip->height() : 0; }

void CustomMovieClip::setFacing(unsigned value) {
  if (value == facing_) return;
  facing_ = value;
  if (movieClip) turnTo(*movieClip, value);
}
