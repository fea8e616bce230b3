#pragma once
// Shared sprite arithmetic: the velocity step, steering towards a point, angle
// and distance, and the depth sort of a battle layer. This floor cannot see the
// frame timer or the hub, so the frame time comes from the caller; the sheet
// cache and the text-field factory, which need the assets, add themselves to
// this namespace on the engine's floor (Engine/BitmapCache.h, Engine/TextField.h).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Display.h"

namespace MovieClipUtils {

// Which motion pair moveTowardsPoint writes.
enum MotionAttribute { VELOCITY_ATTRIBUTE = 0, ACCELERATION_ATTRIBUTE = 1, MAX_VELOCITY_ATTRIBUTE = 2 };

// One axis's velocity after a frame of `ftime` seconds. Acceleration wins over
// drag; drag slows towards 0 and stops there rather than reversing.
inline double computeVelocity(double velocity, double acceleration, double drag, double ftime) {
  if (acceleration != 0) return velocity + acceleration * ftime;
  if (drag == 0) return velocity;
  const double slow = drag * ftime;
  if (velocity - slow > 0) return velocity - slow;
  if (velocity + slow < 0) return velocity + slow;
  return 0;
}

// Radians from -pi to pi, 0 along +x, positive pointing down the screen.
inline double angleBetween(double sourceX, double sourceY, double destX, double destY, bool asDegrees = false) {
  const double radians = std::atan2(destY - sourceY, destX - sourceX);
  return asDegrees ? radians * 180 / std::numbers::pi : radians;
}

// Whole pixels, truncated: every range test of the battle compares this number.
inline int distanceBetween(double sourceX, double sourceY, double destX, double destY) {
  return static_cast<int>(std::hypot(destX - sourceX, destY - sourceY));
}

// Points one motion pair of `source` (anything with a picture centre and the
// motion fields of a sprite) at the destination. The speed loses 1 and the y
// component gains 1, which the units' marching has always been tuned with.
// With `maxTime` above 0 (milliseconds) the speed is the one that covers the
// distance in that time.
template <class Source>
void moveTowardsPoint(Source& source, double destX, double destY, double speed = 60, double maxTime = 0,
                      MotionAttribute attribute = VELOCITY_ATTRIBUTE) {
  const double fromX = source.centerSpriteX();
  const double fromY = source.centerSpriteY();
  const double angle = angleBetween(fromX, fromY, destX, destY);
  if (maxTime > 0) speed = distanceBetween(fromX, fromY, destX, destY) / (maxTime / 1000);
  const double s = speed - 1;
  const double vx = std::cos(angle) * s;
  const double vy = std::sin(angle) * s + 1;
  switch (attribute) {
    case VELOCITY_ATTRIBUTE:
      source.velocityX = vx, source.velocityY = vy;
      break;
    case ACCELERATION_ATTRIBUTE:
      source.accelerationX = vx, source.accelerationY = vy;
      break;
    case MAX_VELOCITY_ATTRIBUTE:
      source.maxVelocityX = vx, source.maxVelocityY = vy;
      break;
  }
}

// The depth sort: orders the list by `key` (ascending numbers), then moves the
// containers of its visible objects that are in use to consecutive child
// positions of the layer from `offSetSortIndex` up, in that order. Free and
// hidden objects keep their places; children below the start are not touched.
// The list holds pointers to sprites (anything with `recycleMe` and a `sprite`).
template <class List, class Key>
void sort(List& sortableObjects, platform::Container& containerMC, Key key, int offSetSortIndex = 0) {
  std::sort(sortableObjects.begin(), sortableObjects.end(),
            [&key](const auto* a, const auto* b) { return key(*a) < key(*b); });
  int placed = 0;
  for (const auto* object : sortableObjects) {
    if (object->recycleMe || !object->sprite || !object->sprite->visible()) continue;
    if (containerMC.childIndex(*object->sprite) < 0) continue;  // not on this layer: nothing to order
    containerMC.setChildIndex(*object->sprite, offSetSortIndex + placed);
    ++placed;
  }
}

}  // namespace MovieClipUtils
