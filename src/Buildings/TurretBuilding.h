#pragma once
// A turret on the castle's wall. Once built it shoots the first hostile unit
// that has come past its turret line, while the battle runs and the build menu
// is closed. Each turret draws its own interval, 0.9 to 1.9 s, once a battle.
#include "Buildings/ArrowShooter.h"
#include "Buildings/Building.h"

class TurretBuilding : public Building {
 public:
  static constexpr ShooterStats SHOOTER{.damage = 14,
                                        .intervalBase = 0.9,
                                        .arrowTimer = 0.4,
                                        .easingSpeed = 6,
                                        .arrowDisappearRange = 7,
                                        .sound = &SoundCollection::arrow2};

  TurretBuilding(platform::Container* mainMC, const BuildingDefinition& definition);

  void init() override;
  void update() override;
  void destroy() override;

  // The turret line of the turret's side.
  double line() const;
  // Where the arrow leaves: the top of the tower, by the turret's facing.
  ShotOrigin origin() const;

  ArrowShooter shooter;
};
