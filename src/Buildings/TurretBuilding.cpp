/*
 * Joins a leveled building to an ArrowShooter, handing it the side's line, the release point and
 * whether the turret is built on every frame of battle.
 */
#include "Buildings/TurretBuilding.h"

#include "Engine/Defines.h"
#include "Units/EntitySprite.h"

namespace {

// The arrow leaves from the top of the tower.
constexpr double kReleaseLeftX = 4, kReleaseRightX = 2, kReleaseY = -60;

}  // namespace

TurretBuilding::TurretBuilding(platform::Container* mainMC, const BuildingDefinition& definition)
    : Building(mainMC, definition), shooter(mainMC, SHOOTER) {}

void TurretBuilding::init() {
  Building::init();
  shooter.init();
}

double TurretBuilding::line() const {
  return owner == EntitySprite::ALLY ? Defines::LEFT_LIMIT_TURRET : Defines::RIGHT_LIMIT_TURRET;
}

ShotOrigin TurretBuilding::origin() const {
  const bool left = facing() == FACING_LEFT;
  return {x() + (left ? kReleaseLeftX : kReleaseRightX), y() + kReleaseY, facing()};
}

void TurretBuilding::update() {
  Building::update();
  // The pictures above still update while the menu is open, but the wait and any arrow in flight
  // stand still.
  if (Defines::pauseUpgrade) return;
  shooter.update(owner, line(), origin(), currentUpgrade() > 0);
}

void TurretBuilding::destroy() {
  shooter.destroy();
  Building::destroy();
}
