#pragma once
// The archer on a turret or on a castle wall: it takes the first hostile unit
// that has come past its line, waits its interval, and looses one arrow that
// eases onto the target's centre every frame and hits when its flight time is
// up. The hit comes from nobody, so it is never dodged or critical.
//
// A shot in flight is never called back: when its target is dropped, the next
// target taken receives it once the rest of the flight time has passed. Its
// arrow is hidden meanwhile, so none hangs in the air over the dead.
#include "Engine/SoundCollection.h"
#include "Engine/SpriteBitmap.h"

class Unit;

struct ShooterStats {
  double damage = 0;
  double intervalBase = 0;         // the wait before a shot: this plus a random part of a second, drawn once
  double arrowTimer = 0.4;         // seconds of flight
  double easingSpeed = 6;          // the arrow covers 1 / this of the way per frame
  double arrowDisappearRange = 7;  // hidden this close to the target's centre, in x and in y
  ESound SoundCollection::*sound = nullptr;
};

// Where an arrow leaves from, and which way it points.
struct ShotOrigin {
  double x = 0;
  double y = 0;
  unsigned facing = 0;  // FACING_LEFT mirrors the arrow; anything else leaves it as drawn
};

class ArrowShooter {
 public:
  // The arrow goes on the battlefield layer and into the depth sort, hidden.
  ArrowShooter(platform::Container* mainMC, const ShooterStats& stats);
  ArrowShooter(const ArrowShooter&) = delete;
  ArrowShooter& operator=(const ArrowShooter&) = delete;

  // No target, no shot, and the interval drawn afresh.
  void init();
  // One frame. `side` is the shooter's (ALLY hunts the computer's units left
  // of `line`, ENEMY the player's right of it); an unarmed shooter (a turret
  // not built yet) only keeps its arrow's visibility in order.
  void update(unsigned side, double line, const ShotOrigin& origin, bool armed = true);
  void destroy();

  // Whether the unit stands past the line, as the shooter of `side` sees it.
  static bool isPastLine(const Unit& unit, unsigned side, double line);

  // Takes the first living unit past the line from the hostile side's list.
  void searchTarget(unsigned side, double line);
  bool isTargetOnRange(unsigned side, double line) const;

  Unit* target = nullptr;
  double attackTimer = 0;
  double attackTick = 0;
  double arrowTick = 0;
  bool arrowShooted = false;  // a shot is in flight; its hit is still to land
  SpriteBitmap arrow;
  const ShooterStats& stats;

 private:
  void shoot(const ShotOrigin& origin);
  void fly();
  void hideNearTarget();
};
