#pragma once
// What the debug switches show of one unit: a circle of its attack reach and one
// of its sight, centred on it, that follow it and go when it dies; and a glow
// while the pointer is on it, where a click writes its numbers and its target's
// to the log and sets the computer castle's health to 0, so the battle is won
// on the spot. A unit makes one only in a build with one of those switches.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Defines.h"
#include "Platform/Display.h"

class EntitySprite;
class Unit;

class UnitDebug {
 public:
  static constexpr bool kAttackCircle = Defines::DEBUG_MODE && Defines::DEBUG_RADIUS_ATTACK;
  static constexpr bool kVisionCircle = Defines::DEBUG_MODE && Defines::DEBUG_RADIUS_VISION;
  static constexpr bool kStats = Defines::DEBUG_MODE && Defines::DEBUG_UNIT_STATS;
  static constexpr bool kWanted = kAttackCircle || kVisionCircle || kStats;

  explicit UnitDebug(Unit& unit);
  UnitDebug(const UnitDebug&) = delete;
  UnitDebug& operator=(const UnitDebug&) = delete;

  // Once a frame, after the unit's own update: the circles take its place and
  // reach while it lives on the field, and go once it is dead or free.
  void update();
  // The unit died: its circles and its glow go at once.
  void clear();

  // One line of an entity's numbers, as the log shows them.
  static std::string describe(const EntitySprite& entity);

  // The circles now drawn, or null.
  const platform::Image* attackCircle() const { return attack_.shape.get(); }
  const platform::Image* visionCircle() const { return vision_.shape.get(); }

 private:
  struct Circle {
    std::unique_ptr<platform::Image> shape;
    double radius = 0;
    platform::Point offset;  // from the centre to the shape's corner
  };
  void follow(Circle& circle, double radius, std::uint32_t color, platform::Point centre);
  void report();

  Unit& unit_;
  Circle attack_, vision_;
};
