// A dead unit's way back to its pool (explosion, grave, about 26.6 s in all),
// and resurrection, which brings it back before its object is free.
#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "Units/Unit.h"

namespace {

constexpr SoundPick kRaisedSound{{&SoundCollection::aaahhh}, 1};

}  // namespace

void Unit::deathStep() {
  SpriteBitmap& explosion = accessories.explosion;
  SpriteBitmap& grave = accessories.grave;
  // Each is placed as it appears too, so that it never shows for a frame
  // where the last death left it.
  auto placeExplosion = [&] {
    explosion.setX(centerSpriteX());
    explosion.setY(centerSpriteY());
  };
  auto placeGrave = [&] {
    grave.setX(x());
    grave.setY(y());
  };
  auto stepGrave = [&] {
    grave.update();
    placeGrave();
  };
  switch (state) {
    case UnitState::Dying:
      placeExplosion();
      explosion.setVisible(true);
      explosion.play("explode", true);
      state = UnitState::Exploding;
      break;
    case UnitState::Exploding:
      explosion.update();
      placeExplosion();
      if (explosion.animationFinished) {
        explosion.setVisible(false);
        placeGrave();
        grave.setVisible(true);
        grave.play("entering", true);
        state = UnitState::GraveRising;
      }
      break;
    case UnitState::GraveRising:
      stepGrave();
      if (grave.animationFinished) {
        recycleTimer = 0;
        state = UnitState::GraveStanding;
      }
      break;
    case UnitState::GraveStanding:
      stepGrave();
      recycleTimer += Tick::ftime;
      if (recycleTimer > recycleTick) {
        grave.play("leaving", true);
        state = UnitState::GraveSinking;
      }
      break;
    case UnitState::GraveSinking:
      stepGrave();
      if (grave.animationFinished) {
        recycleMe = true;
        titanicGrowth(false);
        grave.setVisible(false);
        state = UnitState::Free;
      }
      break;
    default:
      break;
  }
}

void Unit::resurect(double hpPercent) {
  if (alive || recycleMe) return;  // only the dead whose grave still stands
  recycleMe = false;
  rewindAnimation();
  dragX = dragY = 0;
  alive = true;
  healthBonus = maxHealthBonus = 0;
  healthMult = maxHealthMult = 1;
  lastPlayedFrame = NO_FRAME;
  immovable = false;

  speedBonus = damageBonus = radiusAttackBonus = radiusVisionBonus = 0;
  speedMult = damageMult = radiusAttackMult = radiusVisionMult = 1;
  critBonus = dodgeBonus = inaccuracyBonus = 0;
  critMult = dodgeMult = inaccuracyMult = 1;
  attackTimer = 0;
  attackTickBonus = 0;
  attackTickMult = 1;

  ironSkinEffect = hermesSpeedEffect = gaiaFuryEffect = false;
  barbarialandEffect = stunControlEffect = countdownOfDoomEffect = false;
  ironSkinTimer = hermesSpeedTimer = gaiaFuryTimer = 0;
  barbarialandTimer = stunControlTimer = countdownOfDoomTimer = 0;
  velocityX = velocityY = accelerationX = accelerationY = 0;

  status = NO_COMMAND;
  defendCastle();
  state = UnitState::ReturnHome;
  recycleTimer = 0;

  accessories.reset(isAlly() ? FACING_RIGHT : FACING_LEFT);
  accessories.resurrect.setVisible(true);
  accessories.resurrect.play("play", true);
  playSound(kRaisedSound);
  attacking = ATTACKING_NONE;
  setVisible(true);
  disableBuffs();
  titanicGrowth(false);

  setHealth(maxHealth() * hpPercent);
  accessories.healthBar.setBarValue(health());
  target = nullptr;
  // The castle line is judged afresh: the body may have been dragged away.
  setOnHostileCastle(false);
  CastleBase* own = castle();
  if (!own) return;
  own->population += population;
  if (own->command == CastleBase::ATTACK_COMMAND) {
    attack();
  } else if (own->command == CastleBase::DEFEND_COMMAND) {
    defend();
  }
}
