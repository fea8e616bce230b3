#include "Units/Unit.h"

#include <algorithm>

#include "Engine/BitmapCache.h"
#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Platform/Services.h"
#include "Utils/MovieClip/MovieClipUtils.h"

namespace {

constexpr double kDefenseVisionMelee = 1.5;
constexpr double kDefenseVisionRanged = 1.15;
constexpr double kGraveStandingTime = 25;
// The march is aimed once and the steering adds a pixel per second downwards,
// so a unit ends lower than it aimed, by less than this on the longest march.
constexpr double kMarchCreep = 18;

}  // namespace

Unit::Unit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner, const UnitStats& stats)
    : EntitySprite(mainMC, owner),
      clothesColor(clothesColor),
      dropChance(stats.loot.begin(), stats.loot.end()),
      accessories(mainMC, owner),
      stats_(stats) {
  const UnitLook& look = stats.look;
  if (look.body) loadGraphic(*look.body, look.offsetX, look.offsetY, look.body->frameWidth, look.body->frameHeight);
  if (look.clothes) loadBitmapClothes(*look.clothes, clothesColor);
  addAnimation("standby", {look.standby}, 60, true);
  addAnimation("walk", frameList(look.walk), look.walkRate, true);
  // A spread of rates is drawn once, so the object keeps its pace for good.
  const double attackRate =
      look.attackRate + (look.attackRateSpread > 0 ? look.attackRateSpread * platform::random01() : 0);
  addAnimation("attack", frameList(look.attack), attackRate, false);
  if (sprite) sprite->setMouseEnabled(false), sprite->setMouseChildren(false);
  if constexpr (UnitDebug::kWanted) debug_ = std::make_unique<UnitDebug>(*this);
}

CastleBase* Unit::castle() const { return isAlly() ? Defines::blueCastle : Defines::redCastle; }

CastleBase* Unit::hostileCastle() const { return isAlly() ? Defines::redCastle : Defines::blueCastle; }

double Unit::buff(UpgradeLine line, double neutral) const {
  const CastleBase* own = line ? castle() : nullptr;
  const Upgrade* upgrade = own ? (own->*line).get() : nullptr;
  return upgrade ? upgrade->currentBuff() : neutral;
}

double Unit::maxHealth() const { return SpriteBitmap::maxHealth() + buff(stats_.upgrades.maxHealth) * maxHealthMult; }
double Unit::damage() const { return EntitySprite::damage() + buff(stats_.upgrades.damage) * damageMult; }
double Unit::speed() const { return EntitySprite::speed() + buff(stats_.upgrades.speed) * speedMult; }
double Unit::radiusAttack() const {
  return EntitySprite::radiusAttack() + buff(stats_.upgrades.radiusAttack) * radiusAttackMult;
}
// The defence stance widens the sight, but not what the upgrade adds.
double Unit::radiusVision() const {
  return EntitySprite::radiusVision() + buff(stats_.upgrades.radiusVision) * radiusVisionMult;
}
double Unit::attackTick() const {
  return (_attackTick + attackTickBonus) * buff(stats_.upgrades.attackTick, 1) * attackTickMult;
}

void Unit::resetModifiers() {
  critBonus = dodgeBonus = inaccuracyBonus = 0;
  critMult = dodgeMult = inaccuracyMult = 1;
  attackTimer = 0;
  attackTickBonus = 0;
  attackTickMult = 1;
}

void Unit::clearEffectsAndMotion() {
  ironSkinEffect = hermesSpeedEffect = gaiaFuryEffect = false;
  barbarialandEffect = stunControlEffect = countdownOfDoomEffect = false;
  ironSkinTimer = hermesSpeedTimer = gaiaFuryTimer = 0;
  barbarialandTimer = stunControlTimer = countdownOfDoomTimer = 0;
  velocityX = velocityY = accelerationX = accelerationY = 0;
}

void Unit::init() {
  EntitySprite::init();
  _crit = _dodge = _inaccuracy = _attackTick = 1;
  resetModifiers();
  clearEffectsAndMotion();
  status = NO_COMMAND;
  defendCastle();
  state = UnitState::ReturnHome;
  recycleTick = kGraveStandingTime;
  recycleTimer = 0;
  const unsigned towardsEnemy = isAlly() ? FACING_RIGHT : FACING_LEFT;
  accessories.reset(towardsEnemy);
  setOnFriendlyCastle(true);
  setOnHostileCastle(false);
  setVisible(true);
  disableBuffs();
  attacking = ATTACKING_NONE;

  // The kind's numbers.
  setMaxHealth(stats_.maxHealth);
  setHealth(maxHealth());
  accessories.healthBar.setMaxBarValue(maxHealth());
  accessories.healthBar.setBarValue(health());
  setDamage(stats_.damage);
  setSpeed(stats_.speed);
  acceleration = stats_.acceleration;
  setRadiusVision(stats_.visionRadius);
  setRadiusAttack(stats_.attackRadius);
  setAttackTick(stats_.attackTick);
  attackTimer = 0;
  _crit = stats_.crit;
  _dodge = stats_.dodge;
  _inaccuracy = stats_.inaccuracy;
  setFacing(towardsEnemy);
  play("standby");
  playSound(stats_.spawnSound);
}

void Unit::update() {
  accessories.update();
  if (hasFinished(accessories.resurrect, "play")) {
    accessories.iconBuff.setVisible(true);
    accessories.iconBuff.play("resurrected0", true);
    accessories.resurrect.play("none");
    accessories.resurrect.setVisible(false);
  }
  if (hasFinished(accessories.iceDebuff, "destroy") && accessories.iceDebuff.visible()) {
    accessories.iceDebuff.play("normal");
    accessories.iceDebuff.setVisible(false);
  }
  stepEffectTimers();
  if (!frozen()) {
    commandStep();
    deathStep();
    stepLaneBand();
  }
  attacking = target ? ATTACKING_UNIT : isOnHostileCastle() ? ATTACKING_CASTLE : ATTACKING_NONE;
  EntitySprite::update();
  if (status == ATTACK) {
    attackStep();
  } else if (status == DEFEND) {
    defendStep();
  }
  afterFight();
  faceMotion();
  if constexpr (UnitDebug::kWanted) debug_->update();
}

void Unit::commandStep() {
  if (status == ATTACK) {
    const bool atLine = isAlly() ? x() >= endingPositionX - radiusAttack() : x() <= endingPositionX + radiusAttack();
    if (!target && atLine) {
      velocityX = velocityY = accelerationX = accelerationY = 0;
      setOnHostileCastle(true);
    } else {
      setOnHostileCastle(false);
    }
  } else if (status == DEFEND && state == UnitState::ReturnHome) {
    if (target) {
      target = nullptr;
      defendCastle();
    }
    if (hasReachedHome()) {
      velocityX = velocityY = accelerationX = accelerationY = 0;
      play("standby");
      setOnFriendlyCastle(true);
      setFacing(isAlly() ? FACING_RIGHT : FACING_LEFT);
    } else {
      defendCastle();
      setOnFriendlyCastle(false);
    }
    if (isOnFriendlyCastle()) state = UnitState::Idle;
  }
}

// A unit is home when its feet reach the line. The walk home steers the
// picture's centre at home, though, and past the line it brakes: where the
// centre leads the feet, a slow unit, a titan or one that comes in at a slant
// can settle with its centre on the line and its feet short of it for ever.
// So once the centre is there and the unit, braking at its acceleration,
// cannot coast its feet over, it is home where it stands.
bool Unit::hasReachedHome() const {
  const double towardsHome = isAlly() ? -1 : 1;
  const double feetShort = (startingPositionX - x()) * towardsHome;
  if (feetShort <= 0) return true;
  if ((centerSpriteX() - startingPositionX) * towardsHome < 0) return false;
  const double speedHome = std::max(0.0, velocityX * towardsHome);
  return speedHome * speedHome / (2 * acceleration) < feetShort;
}

// A stopped unit waits for its next order wherever it stands.
void Unit::stepLaneBand() {
  const bool outside = y() < Defines::TOP_LIMIT || y() > Defines::BOT_LIMIT;
  if (alive && status != STOP && outside) retarget();
}

// Steering moves the picture's centre to the point. A titan's feet hang far
// below its centre, so a point low in the lane is raised until the feet stay
// in the band; a unit of normal size is never raised.
void Unit::aimAt(double pointX, double pointY) {
  const double footDrop = y() - centerSpriteY();
  const double aimY = std::min(pointY, Defines::BOT_LIMIT - kMarchCreep - footDrop);
  MovieClipUtils::moveTowardsPoint(*this, pointX, aimY, speed(), 0, MovieClipUtils::MAX_VELOCITY_ATTRIBUTE);
  MovieClipUtils::moveTowardsPoint(*this, pointX, aimY, acceleration, 0, MovieClipUtils::ACCELERATION_ATTRIBUTE);
}

void Unit::attackCastle() {
  if (!isOnHostileCastle()) aimAt(endingPositionX, endingPositionY);
}

void Unit::defendCastle() {
  if (!isOnFriendlyCastle()) aimAt(startingPositionX, startingPositionY);
}

void Unit::attack() {
  status = ATTACK;
  setOnFriendlyCastle(false);
  setFacing(isAlly() ? FACING_RIGHT : FACING_LEFT);
  radiusVisionMultDefense = 1;
  attackCastle();
  state = UnitState::Idle;
  walk();
}

void Unit::defend() {
  status = DEFEND;
  setOnHostileCastle(false);
  setFacing(isAlly() ? FACING_LEFT : FACING_RIGHT);
  defendCastle();
  radiusVisionMultDefense = unitType == UNIT_RANGED ? kDefenseVisionRanged : kDefenseVisionMelee;
  target = nullptr;
  state = UnitState::ReturnHome;
  walk();
}

void Unit::disableUnit() {
  play("standby");
  velocityX = velocityY = accelerationX = accelerationY = 0;
  status = STOP;
}

void Unit::resetCommand() {
  target = nullptr;
  if (status == ATTACK) {
    attackCastle();
    state = UnitState::Idle;
  } else {
    if (status != STOP) defendCastle();
    state = UnitState::ReturnHome;
  }
}

void Unit::retarget() {
  if (status == ATTACK) {
    defend();
    attack();
  } else {
    attack();
    defend();
  }
  resetCommand();
}

void Unit::reaimForSpeed() {
  if (target || status == STOP) return;
  if (status == ATTACK) {
    attackCastle();
  } else {
    defendCastle();
  }
}

void Unit::playSound(const SoundPick& pick) const {
  if (pick.count <= 0 || (pick.playerSideOnly && !isAlly())) return;
  const int index = pick.count > 1 ? static_cast<int>((pick.count - 0.01) * platform::random01()) : 0;
  if (Defines::sc) Defines::sc->play(Defines::sc->*pick.sounds[static_cast<std::size_t>(index)], 0.1);
}

void Unit::loadBitmapClothes(const PictureAsset& clothes, const platform::ColorTransform& color) {
  spriteSheetClothes = MovieClipUtils::addBitmap(clothes, color);
  setColorLayer(spriteSheetClothes);
}

void Unit::setX(double value) {
  EntitySprite::setX(value);
  accessories.placeX(value);
}

void Unit::setY(double value) {
  EntitySprite::setY(value);
  accessories.placeY(value, topLeftCornerY());
}

void Unit::destroy() {
  if constexpr (UnitDebug::kWanted) debug_->clear();
  spriteSheetClothes.reset();
  accessories.destroy();
  EntitySprite::destroy();
}
