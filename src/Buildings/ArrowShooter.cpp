/*
 * Runs one shot at a time for a turret or wall archer, driven by a call to update() each frame.
 * Each armed frame does one thing: find a target, drop it, wait, loose the arrow or move it. The
 * arrow picture is only for show, since the damage lands by flight time and not by contact. init()
 * must come before the first update(), because it draws the interval.
 */
#include "Buildings/ArrowShooter.h"

#include <vector>

#include "Engine/Defines.h"
#include "Engine/ResourcePool.h"
#include "Engine/Tick.h"
#include "Platform/Services.h"
#include "Units/Missile.h"
#include "Units/Unit.h"

ArrowShooter::ArrowShooter(platform::Container* mainMC, const ShooterStats& stats) : arrow(mainMC), stats(stats) {
  makeMissile(arrow, &ResourcePool::ImgArrowArcher);
}

void ArrowShooter::init() {
  target = nullptr;
  attackTimer = 0;
  attackTick = stats.intervalBase + platform::random01();
  arrowShooted = false;
}

// The comparison is strict, so a unit standing exactly on the line is not yet a target.
bool ArrowShooter::isPastLine(const Unit& unit, unsigned side, double line) {
  return side == EntitySprite::ALLY ? unit.x() < line : unit.x() > line;
}

// List order decides, not distance. A new target restarts the wait, but a shot already in flight
// ignores attackTimer and goes on.
void ArrowShooter::searchTarget(unsigned side, double line) {
  const std::vector<SpriteBasic*>* hostile = side == EntitySprite::ALLY ? Defines::enemies : Defines::allies;
  if (!hostile) return;
  for (std::size_t i = 0; i < hostile->size(); ++i) {
    auto* unit = dynamic_cast<Unit*>((*hostile)[i]);
    if (unit && unit->alive && !unit->recycleMe && isPastLine(*unit, side, line)) {
      target = unit;
      attackTimer = 0;
      return;
    }
  }
}

bool ArrowShooter::isTargetOnRange(unsigned side, double line) const {
  return target && isPastLine(*target, side, line);
}

void ArrowShooter::update(unsigned side, double line, const ShotOrigin& origin, bool armed) {
  if (armed) {
    if (!target) {
      searchTarget(side, line);
    } else if (!target->alive || target->recycleMe) {
      // The shot is still owed to the next target; its arrow is not left hanging.
      target = nullptr;
      arrow.setVisible(false);
    } else if (isTargetOnRange(side, line)) {
      if (arrowShooted) {
        fly();
      } else if ((attackTimer += Tick::ftime) > attackTick) {
        shoot(origin);
      }
    } else {
      target = nullptr;
      arrow.setVisible(false);
    }
  }
  hideNearTarget();
}

void ArrowShooter::shoot(const ShotOrigin& origin) {
  arrow.setVisible(true);
  arrow.setFacing(origin.facing);
  arrow.setX(origin.x);
  arrow.setY(origin.y);
  arrowTick = 0;
  if (Defines::sc && stats.sound) Defines::sc->play(Defines::sc->*stats.sound, 0.1);
  arrowShooted = true;
}

void ArrowShooter::fly() {
  easeMissile(arrow, target->centerSpriteX(), target->centerSpriteY(), stats.easingSpeed);
  arrowTick += Tick::ftime;
  // With the turret's 0.4 s, a target lost after 0.3 s leaves about 0.1 s for the next one. The
  // wait restarts only at the hit, so a drawn interval of 1.4 s gives a shot about every 1.8 s.
  if (arrowTick <= stats.arrowTimer) return;
  attackTimer = 0;
  arrowShooted = false;
  arrow.setVisible(false);
  target->hurt(stats.damage, nullptr);
}

void ArrowShooter::hideNearTarget() {
  // Hiding does not end the shot: fly() keeps counting and still deals the damage.
  if (arrow.visible() && target && missileNear(arrow, *target, stats.arrowDisappearRange)) arrow.setVisible(false);
}

void ArrowShooter::destroy() {
  target = nullptr;
  arrow.destroy();
}
