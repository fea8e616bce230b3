/*
 * Moves a sprite by a random velocity until it passes a limit or is clicked, and both ways end in
 * finish(), which hides and stops it. A click also creates a splash that lives on in the
 * background layer. update() therefore keeps animating the splash after the bird itself has
 * finished.
 */
#include "GameStates/Bird.h"

#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Platform/Services.h"

namespace {

constexpr int kBirdWidth = 8, kBirdHeight = 9;
constexpr int kBloodWidth = 57, kBloodHeight = 56;

}  // namespace

Bird::Bird(platform::Container* layer, int limitXValue, int limitYValue, unsigned side)
    : SpriteBitmap(layer, side), limitX(limitXValue), limitY(limitYValue) {
  loadGraphic(ResourcePool::ImgBird, 0, 0, kBirdWidth, kBirdHeight);
  addAnimation("fly", {0, 1, 2, 3}, 8, true);
  clickListener_ =
      sprite->on(platform::MouseEventType::Click, [this](const platform::MouseEvent&) { onClickedHandler(); });
}

void Bird::init() {
  SpriteBitmap::init();
  play("fly", false, true);
  state = Flight::Flying;
  setVisible(true);
  finished = false;
  // With random01() between 0 and 1 this gives 55 to 85 to the right and 45 to 60 upwards, as y
  // grows downwards.
  velocityX = 55 + platform::random01() * 30;
  velocityY = -45 - platform::random01() * 15;
}

void Bird::update() {
  SpriteBitmap::update();
  if (blood) blood->update();
  if (state == Flight::Flying && (x() > limitX || y() < limitY)) finish();
}

void Bird::finish() {
  finished = true;
  setVisible(false);
  velocityX = 0;
  velocityY = 0;
  state = Flight::Finished;
}

void Bird::onClickedHandler() {
  // A finished bird ignores further clicks, so a splash is not replaced by a second one.
  if (finished) return;
  if (Defines::sc) Defines::sc->play(Defines::sc->aaahhh, 0.1);
  blood = std::make_unique<SpriteBitmap>(mainMC);
  blood->init();
  blood->loadGraphic(ResourcePool::ImgBlood, 0, 0, kBloodWidth, kBloodHeight);
  blood->addAnimation("normal", {0, 1, 2, 3, 4, 5, 6, 7}, 12, false);
  // Half the frame, 28.5 across and 28 down, is taken off so that the splash is centred on the
  // bird's position.
  blood->setX(x() - kBloodWidth / 2.0);
  blood->setY(y() - kBloodHeight / 2.0);
  blood->sprite->setMouseEnabled(false);
  blood->sprite->setMouseChildren(false);
  if (Defines::backgroundMC) Defines::backgroundMC->addChild(*blood->sprite);
  blood->play("normal");
  finish();
}

void Bird::destroy() {
  // The listener captures this, so it is removed before the sprite is torn down.
  sprite->off(clickListener_);
  if (blood) {
    blood->destroy();
    blood.reset();
  }
  SpriteBitmap::destroy();
}
