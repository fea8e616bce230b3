/*
 * Keeps an entity's target and its place at the castle lines. init resets these for a new life,
 * inRange takes a target, and verifyTarget drops it once lost. The target is borrowed: it is
 * cleared here, never deleted.
 */
#include "Units/EntitySprite.h"

EntitySprite::EntitySprite(platform::Container* mainMC, unsigned owner) : SpriteBitmap(mainMC, owner) {}

void EntitySprite::init() {
  SpriteBitmap::init();
  target = nullptr;
  _speed = 20, speedBonus = 0, speedMult = 1;
  acceleration = 5;
  startingPositionX = startingPositionY = 0;
  endingPositionX = endingPositionY = 0;
  state = UnitState::Idle;
  _damage = 10, damageBonus = 0, damageMult = 1;
  onAllyCastle = owner == ALLY;
  onEnemyCastle = owner == ENEMY;
}

void EntitySprite::destroy() {
  target = nullptr;
  SpriteBitmap::destroy();
}

void EntitySprite::verifyTarget(UnitState nextState) {
  // A missing target counts as lost only in states 1 to 5, so a castle strike (10), which needs
  // none, is not broken off.
  if (!hasLostTarget()) return;
  target = nullptr;
  state = nextState;
  play("walk", false, true);
  setFacing(isAlly() ? FACING_LEFT : FACING_RIGHT);
}

void EntitySprite::inRange(SpriteBitmap* sighted) {
  // The first entity accepted is kept; later sightings are ignored until the target is cleared.
  if (target || !alive || !sighted || !sighted->alive) return;
  auto* entity = dynamic_cast<EntitySprite*>(sighted);
  if (!entity) return;
  const bool opposite = (owner == ALLY && entity->owner == ENEMY) || (owner == ENEMY && entity->owner == ALLY);
  if (opposite) target = entity;
}

bool EntitySprite::isOnFriendlyCastle() const {
  return (owner == ALLY && onAllyCastle) || (owner == ENEMY && onEnemyCastle);
}

bool EntitySprite::isOnHostileCastle() const {
  return (owner == ALLY && onEnemyCastle) || (owner == ENEMY && onAllyCastle);
}

// The conditional picks the flag itself, so the assignment writes to the member. Any owner but
// ALLY takes the enemy branch.
void EntitySprite::setOnFriendlyCastle(bool value) { (isAlly() ? onAllyCastle : onEnemyCastle) = value; }

void EntitySprite::setOnHostileCastle(bool value) { (isAlly() ? onEnemyCastle : onAllyCastle) = value; }
