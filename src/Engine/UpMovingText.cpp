/*
 * Adds up Tick::ftime while alive; past lifeLength the text is killed, flagged by recycleMe and
 * hidden.
 */
#include "Engine/UpMovingText.h"

#include "Engine/Tick.h"

void UpMovingText::init() {
  SpriteSheetText::init();
  lifeTimer = 0;
  lifeLength = 1;
  setVisible(true);
}

void UpMovingText::update() {
  SpriteSheetText::update();
  if (recycleMe || !alive) return;
  lifeTimer += Tick::ftime;
  if (lifeTimer <= lifeLength) return;
  kill();
  recycleMe = true;
  setVisible(false);
}
