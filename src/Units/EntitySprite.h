#pragma once
// An animated battlefield sprite of a side: the one opposite entity it fights,
// the step of its state machine, its home point and march goal, the four stats
// its orders and fights read, and whether it stands at its own or the hostile
// castle's line. Unit is the only kind of it.
//
// Each stat is (base + bonus) * multiplier; the setters write the base. Only the
// status effects change bonuses and multipliers, and unit kinds add their
// castle's upgrade on top through the getters.
#include "Engine/SpriteBitmap.h"

// The state of a unit. It keeps its number, which other objects read and logs
// show. The kinds run 0 to 11; the unit itself runs the walk home and the death.
enum class UnitState : unsigned {
  Idle = 0,           // marching or besieging (attack order), guarding at home (defend order)
  Engage = 1,         // a target was taken: stop and get ready
  Chase = 2,          // closing in on the target
  Fight = 3,          // in reach, waiting out the attack interval
  Strike = 4,         // a blow on its way (melee), the draw (ranged)
  Shot = 5,           // a projectile flies at the target
  CastleStrike = 10,  // a blow on the castle (melee), the draw of a castle shot (ranged)
  CastleShot = 11,    // a projectile flies at the castle
  ReturnHome = 999,   // defending, on the way back to the home point
  Dying = 5000,
  Exploding = 5001,
  GraveRising = 5002,
  GraveStanding = 5003,
  GraveSinking = 5004,
  Free = 5005,  // waiting in the pool
};

class EntitySprite : public SpriteBitmap {
 public:
  // Sides, held in owner.
  static constexpr unsigned ALLY = 1;   // the player's, blue, on the left
  static constexpr unsigned ENEMY = 2;  // the computer's, red, on the right

  explicit EntitySprite(platform::Container* mainMC, unsigned owner = NO_OWNER);

  // Starts a life: no target, Idle, the base speed and damage, home and goal
  // at the origin, standing at the own castle's line.
  void init() override;
  void destroy() override;

  void setStartingPosition(double x, double y) { startingPositionX = x, startingPositionY = y; }
  void setEndingPosition(double x, double y) { endingPositionX = x, endingPositionY = y; }

  // Drops a target that has died and turns back towards home in `nextState`;
  // also when a fight has lost its target altogether.
  void verifyTarget(UnitState nextState);
  // In one of the fight states, where a target is held.
  bool isEngaged() const { return state >= UnitState::Engage && state <= UnitState::Shot; }
  // The target died, or the fight has none any more.
  bool hasLostTarget() const { return target ? !target->alive : isEngaged(); }
  // Offered by the vision pass: taken only while no target is held, when both
  // are alive and the sprite is an entity of the other side.
  virtual void inRange(SpriteBitmap* sighted);

  // Standing guard at the own home line.
  bool isOnFriendlyCastle() const;
  // Standing at the hostile castle's attack line, besieging it.
  bool isOnHostileCastle() const;
  void setOnFriendlyCastle(bool value);
  void setOnHostileCastle(bool value);
  bool isAlly() const { return owner == ALLY; }

  virtual double damage() const { return (_damage + damageBonus) * damageMult; }
  void setDamage(double value) { _damage = value; }
  virtual double radiusAttack() const { return (_radiusAttack + radiusAttackBonus) * radiusAttackMult; }
  void setRadiusAttack(double value) { _radiusAttack = value; }
  virtual double radiusVision() const {
    return (_radiusVision + radiusVisionBonus) * radiusVisionMult * radiusVisionMultDefense;
  }
  void setRadiusVision(double value) { _radiusVision = value; }
  virtual double speed() const { return (_speed + speedBonus) * speedMult; }
  void setSpeed(double value) { _speed = value; }

  UnitState state = UnitState::Idle;
  EntitySprite* target = nullptr;

  double _speed = 20, speedBonus = 0, speedMult = 1;
  double acceleration = 5;  // towards the goal or home, pixels per second squared
  double startingPositionX = 0, startingPositionY = 0;
  double endingPositionX = 0, endingPositionY = 0;
  double _radiusVision = 100, radiusVisionBonus = 0, radiusVisionMult = 1;
  double radiusVisionMultDefense = 1;
  double _radiusAttack = 0, radiusAttackBonus = 0, radiusAttackMult = 1;
  double _damage = 10, damageBonus = 0, damageMult = 1;
  bool onAllyCastle = false;   // at the blue castle's line
  bool onEnemyCastle = false;  // at the red castle's line
};
