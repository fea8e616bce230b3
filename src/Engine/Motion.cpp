/*
 * Steps velocity on each axis separately and returns the distance moved; the velocities carry over
 * to the next frame.
 */
#include "Engine/Motion.h"

#include <algorithm>
#include <cmath>

#include "Utils/MovieClip/MovieClipUtils.h"

namespace {

double limit(double velocity, double maximum) {
  // Clamping needs ordered bounds, so a negative maximum is made positive first.
  maximum = std::fabs(maximum);
  if (velocity == 0 || maximum == Motion::NO_LIMIT) return velocity;
  return std::clamp(velocity, -maximum, maximum);
}

// One axis: half the change before the move and half after it.
double stepAxis(double& velocity, double acceleration, double drag, double maximum, double ftime) {
  // If computeVelocity() turns 100 into 110, half is 5: the move uses 105 and the velocity ends at
  // 110. With a maximum of 104, both are 104.
  const double half = (MovieClipUtils::computeVelocity(velocity, acceleration, drag, ftime) - velocity) / 2;
  velocity = limit(velocity + half, maximum);
  const double moved = velocity * ftime;
  velocity = limit(velocity + half, maximum);
  return moved;
}

}  // namespace

void Motion::halt() {
  velocityX = velocityY = 0;
  accelerationX = accelerationY = 0;
  maxVelocityX = maxVelocityY = NO_LIMIT;
}

void Motion::resetMotion() {
  halt();
  dragX = dragY = 0;
}

Displacement Motion::stepMotion(double ftime) {
  const double dx = stepAxis(velocityX, accelerationX, dragX, maxVelocityX, ftime);
  const double dy = stepAxis(velocityY, accelerationY, dragY, maxVelocityY, ftime);
  return {dx, dy};
}
