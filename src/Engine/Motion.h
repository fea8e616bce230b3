#pragma once
// Velocity motion with acceleration, drag and a speed limit per axis, in pixels
// per second (and per second squared), shared by sheet sprites and clips.
#include <limits>

struct Displacement {
  double x = 0;
  double y = 0;
};

class Motion {
 public:
  // A maximum velocity of this value means no limit.
  static constexpr double NO_LIMIT = std::numeric_limits<double>::max();

  double velocityX = 0, velocityY = 0;
  double accelerationX = 0, accelerationY = 0;
  double dragX = 0, dragY = 0;
  // Only the magnitude counts.
  double maxVelocityX = NO_LIMIT, maxVelocityY = NO_LIMIT;

 protected:
  Motion() = default;
  ~Motion() = default;

  // Stops dead: no velocity, no acceleration, no limit. Drag is kept.
  void halt();
  // halt(), and no drag either: the state of a new life.
  void resetMotion();
  // Advances the velocities by one frame and gives how far the object moves:
  // with the mean of the old and the new velocity, each half limited on its own.
  Displacement stepMotion(double ftime);
};
