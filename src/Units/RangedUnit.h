#pragma once
// The fight from a distance, shared by the archer, the crossbow man and the
// ballista. The unit closes in until its target is within its attack radius,
// waits out its interval, draws, and releases its one projectile, which eases
// onto the target's centre every frame; the hit comes when the flight time is
// up, wherever the target has gone. Standing at the hostile castle with nobody
// to fight, it bombards the castle's main building the same way.
#include "Units/Unit.h"

class RangedUnit : public Unit {
 public:
  // Within this many pixels of the target's centre, in x and in y, a flying
  // projectile is hidden; the hit still waits for the end of the flight.
  static constexpr double ARROW_DISSAPEAR_RANGE = 7;

  RangedUnit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner, const UnitStats& stats,
             const ShotStats& shot);

  void init() override;
  // The projectile goes with its shooter.
  void kill(bool instaRecycle = false) override;
  void destroy() override;

  SpriteBitmap arrow;  // the one projectile, reused by every shot of every life
  double arrowTick = 0;
  double arrowTimer;
  double easingSpeed;
  double arrowTimerCastle;
  double easingSpeedCastle;
  double castleDamageMult = 1;

 protected:
  void defendStep() override;
  // The draw of a castle shot, then the bolt in flight until it lands.
  void castleStep() override;
  // Hides a projectile that has come close to its target, or lost it.
  void afterFight() override;
  // A shot in flight, at the target or at the castle, is lost with it.
  void loseTarget() override;

  // The draw, then the shot in flight until it lands.
  void weaponStep() override;

 private:
  void release();

  const ShotStats& shot_;
};
