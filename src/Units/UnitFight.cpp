// The pieces of a fight that the melee and the ranged machine share: taking
// targets, closing in, waiting out the interval, and the hits themselves with
// their dodge and critical rolls and their rising numbers.
#include <charconv>

#include "Engine/Defines.h"
#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "Engine/UpMovingText.h"
#include "Platform/Services.h"
#include "Units/RisingNumber.h"
#include "Units/Unit.h"
#include "Utils/Math/NumberUtils.h"
#include "Utils/MovieClip/MovieClipUtils.h"

namespace {

// The rising damage number.
constexpr int kRedTextCells = 5;
constexpr double kCritTextScale = 2;

constexpr SoundPick kDodgeSounds{{&SoundCollection::dodge1, &SoundCollection::dodge2}, 2};
constexpr SoundPick kCriticalSound{{&SoundCollection::critical}, 1};

}  // namespace

// No target counts as out of reach, and a distance equal to the radius counts as within it.
bool Unit::targetInReach() const {
  return target && MovieClipUtils::distanceBetween(centerSpriteX(), centerSpriteY(), target->centerSpriteX(),
                                                   target->centerSpriteY()) <= radiusAttack();
}

// Reads the target unchecked, so callers must make sure there is one, as chaseStep() does.
void Unit::chase() {
  MovieClipUtils::moveTowardsPoint(*this, target->centerSpriteX(), target->centerSpriteY(), speed());
}

void Unit::engage() {
  velocityX = velocityY = accelerationX = accelerationY = 0;
  walk();
  state = UnitState::Chase;
}

void Unit::chaseStep() {
  if (!target) return;
  // The move comes before the test, so a unit that arrives stops in the same step.
  chase();
  if (!targetInReach()) return;
  velocityX = velocityY = 0;
  play("standby");
  state = UnitState::Fight;
}

void Unit::marchStep() {
  // A target has priority over the castle: the castle is struck only while there is none, and the
  // last line of this method sends a unit with a target into the fight.
  if (isOnHostileCastle() && !target) {
    play("standby");
    attackTimer += Tick::ftime;
    if (attackTimer > attackTick()) {
      startStrike();
      state = UnitState::CastleStrike;
    }
  } else {
    walk();
    // Waiting time counts only at the castle, so the first blow there comes a full interval after
    // arrival.
    attackTimer = 0;
  }
  if (target) state = UnitState::Engage;
}

void Unit::attackStep() {
  switch (state) {
    case UnitState::Idle:
      marchStep();
      break;
    case UnitState::CastleStrike:
    case UnitState::CastleShot:
      castleStep();
      break;
    default:
      fightStep();
      break;
  }
  // A blow or a shot on its way to a target that is gone is lost.
  resumeMarchIfTargetLost();
}

void Unit::fightStep() {
  switch (state) {
    case UnitState::Engage:
      engage();
      break;
    case UnitState::Chase:
      chaseStep();
      break;
    case UnitState::Fight:
      waitToStrike();
      break;
    default:
      // Strike, set by waitToStrike(), ends up here, as does any other state not named above.
      weaponStep();
      break;
  }
}

void Unit::waitToStrike() {
  if (!targetInReach()) {
    walk();
    state = UnitState::Chase;
    return;
  }
  attackTimer += Tick::ftime;
  // The comparison is strict: with an interval of 1 and steps of 0.25 the fourth step reaches 1
  // and still waits, and the fifth strikes. Going back to the chase does not reset the timer, so
  // time already waited is kept.
  if (attackTimer > attackTick()) {
    startStrike();
    state = UnitState::Strike;
  }
}

// Shared by blows at a unit and at a castle; the caller sets the state that tells them apart.
void Unit::startStrike() {
  attackTimer = 0;
  play("attack", true);
}

void Unit::resumeMarchIfTargetLost() {
  if (hasLostTarget()) resumeMarch();
}

void Unit::resumeMarch() {
  target = nullptr;
  attackCastle();
  // Idle is the state that attackStep() hands to marchStep().
  state = UnitState::Idle;
}

// Under the attack order whatever was under way is lost with the target, also
// a castle blow or shot begun before the sighting; a defender's own checks
// already walk it home once it holds no target.
void Unit::loseTarget() {
  if (status == ATTACK) {
    resumeMarch();
  } else {
    target = nullptr;
  }
}

void Unit::guard() {
  if (!isOnFriendlyCastle()) return;
  play("standby");
  if (target && target->alive) {
    // With the flag cleared, the next guard() returns at once and no longer puts the unit back on
    // standby during the fight.
    setOnFriendlyCastle(false);
    state = UnitState::Engage;
  }
}

// With no horizontal motion the last facing stays.
void Unit::faceMotion() {
  if (velocityX > 0) {
    setFacing(FACING_RIGHT);
  } else if (velocityX < 0) {
    setFacing(FACING_LEFT);
  }
}

void Unit::inRange(SpriteBitmap* sighted) {
  if (frozen()) return;
  EntitySprite::inRange(sighted);
}

void Unit::hurt(double damage, SpriteBasic* whoHurtMe, bool crit) {
  if (!alive) return;
  auto* attacker = dynamic_cast<Unit*>(whoHurtMe);
  // This comes before the dodge roll, so even a dodged blow gives an idle castle guard its target.
  if (attacker && status == DEFEND && isOnFriendlyCastle() && !target) target = attacker;
  // The chance is the mean of both values: dodge 0.2 and inaccuracy 0.1 give 0.15. Damage that
  // does not come from a unit cannot be dodged.
  if (attacker && platform::random01() < (dodge() + attacker->inaccuracy()) / 2) {
    showText("DODGE", 1);
    playSound(kDodgeSounds);
    return;
  }
  // Reduced before it is applied and written, so a hit of 40 takes 10 and shows 10.
  if (ironSkinEffect) damage *= UnitEffects::IronSkin::DAMAGE_REDUCTION;
  SpriteBitmap::hurt(damage, whoHurtMe, crit);
  // Read after the hit, so the bar shows the health that is left.
  accessories.healthBar.setBarValue(health());
  // A 64-bit number needs at most 20 characters with its sign. No terminator is written, so the
  // text's length is taken from the returned end pointer.
  char digits[24];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, static_cast<long long>(NumberUtils::roundHalfUp(damage)));
  showText(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)), crit ? kCritTextScale : 1);
}

void Unit::showText(std::string_view text, double scale) {
  UpMovingText* redText = getRedText(text);
  if (!redText) return;
  redText->setScaleX(scale);
  redText->setScaleY(scale);
}

UpMovingText* Unit::getRedText(std::string_view text) {
  UpMovingText* redText = takeRisingNumber(Defines::poolerRedText, mainMC, owner, ResourcePool::ImgFontPressStart2PRed,
                                           kRedTextCells, text);
  if (!redText) return nullptr;
  // Centring needs the width of the finished text, so it follows the call that receives the text.
  redText->setX(x() - redText->width() / 2);
  redText->setY(accessories.healthBar.y());
  return redText;
}

void Unit::critHurt(double damage, SpriteBitmap* victim) {
  if (!victim) return;
  // The critical roll is made here by the attacker; a unit's dodge roll follows in its hurt(), so
  // a critical blow can still be dodged.
  const bool critical = platform::random01() < crit();
  if (critical) {
    playSound(kCriticalSound);
    damage *= CRIT_MULT;
  }
  victim->hurt(damage, this, critical);
}
