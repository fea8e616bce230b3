/*
 * Gives each object a container of its own, which it leaves off any layer, and reports its
 * destruction under the SpriteBasic address.
 */
#include "Engine/SpriteBasic.h"

#include "Platform/Lifetime.h"

SpriteBasic::SpriteBasic(platform::Container* mainMC, unsigned owner)
    : sprite(std::make_unique<platform::Container>()), mainMC(mainMC), owner(owner) {}

// Tweens of the object die with it.
SpriteBasic::~SpriteBasic() { platform::notifyDestroyed(this); }

void SpriteBasic::turnTo(platform::DisplayObject& picture, unsigned facing) {
  // The scale is negated only when its sign disagrees with the facing, so repeating a call changes
  // nothing.
  const float scale = picture.scaleX();
  if ((facing == FACING_LEFT && scale > 0) || (facing == FACING_RIGHT && scale < 0)) picture.setScaleX(-scale);
}
