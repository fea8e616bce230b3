// The spells' effects on a unit: the timed ones that the unit ends itself,
// titanic growth for the rest of its life, and the call-of-duty aura.
#include <string>

#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "Units/Unit.h"
#include "Utils/Math/NumberUtils.h"

namespace {

using Effects = UnitEffects;

// These leave playerSideOnly false, so units of both sides sound them. The count is written by
// hand and must match the sounds listed, because the pick is drawn from it.
constexpr SoundPick kShine1{{&SoundCollection::shine1}, 1};
constexpr SoundPick kShine2{{&SoundCollection::shine2}, 1};
constexpr SoundPick kShine3{{&SoundCollection::shine3}, 1};
// The pick is floor(1.99 * r): r = 0.4 gives 0.796 and so ice1, r = 0.6 gives 1.194 and so ice2.
constexpr SoundPick kThawSounds{{&SoundCollection::ice1, &SoundCollection::ice2}, 2};

// Shows a buff picture with its aura, or takes both away.
void showBuff(UnitAccessories& parts, SpriteBitmap& aura, std::string_view icon, bool on) {
  // The callers share the one iconBuff but pass an aura of their own, so the icon shows whichever
  // buff was switched last.
  if (on) {
    parts.iconBuff.setVisible(true);
    parts.iconBuff.play(icon, true);
    aura.play("play", true);
    aura.setVisible(true);
  } else {
    parts.iconBuff.setVisible(false);
    parts.iconBuff.play("none");
    aura.setVisible(false);
  }
}

}  // namespace

// The && advances a timer only while its effect is on. An effect that has run past its duration is
// ended through its own switch with false, so pictures and multipliers are put back in one place.
void Unit::stepEffectTimers() {
  const double step = Tick::ftime;
  if (ironSkinEffect && (ironSkinTimer += step) > Effects::IronSkin::DURATION) ironSkin(false);
  if (hermesSpeedEffect && (hermesSpeedTimer += step) > Effects::HermesSpeed::DURATION) hermesSpeed(false);
  if (gaiaFuryEffect && (gaiaFuryTimer += step) > Effects::GaiaFury::DURATION) gaiaFury(false);
  if (barbarialandEffect && (barbarialandTimer += step) > Effects::Barbarialand::DURATION) barbarialand(false);
  if (stunControlEffect && (stunControlTimer += step) > Effects::Freeze::DURATION) stunControl(false);
  if (countdownOfDoomEffect) {
    countdownOfDoomTimer += step;
    // Halves round up: 2.5 left shows 3, and 0.4 left already shows 0 although the unit is still
    // alive.
    const double left = NumberUtils::roundHalfUp(Effects::CountdownOfDoom::DURATION - countdownOfDoomTimer);
    accessories.countdownSkull.setText(std::to_string(static_cast<int>(left)));
    if (countdownOfDoomTimer > Effects::CountdownOfDoom::DURATION) {
      // Clearing the flag before kill() keeps this block from running again on the next step.
      countdownOfDoom(false);
      kill();
    }
  }
}

// The multipliers are assigned, not multiplied in, so casting it again restarts the timer without
// stacking the slowdown.
void Unit::ironSkin(bool enable) {
  ironSkinEffect = enable;
  if (enable) {
    speedMult = Effects::IronSkin::SLOW_DEBUFF;
    attackTickMult = Effects::IronSkin::ATTACK_SPEED_DEBUFF;
    ironSkinTimer = 0;
    playSound(kShine2);
  } else {
    speedMult = attackTickMult = 1;
  }
  showBuff(accessories, accessories.blueBuffAnim, "defense0", enable);
  // Runs after both branches because speedMult has changed either way, and must see the new value.
  reaimForSpeed();
}

void Unit::hermesSpeed(bool enable) {
  hermesSpeedEffect = enable;
  if (enable) {
    speedMult = Effects::HermesSpeed::MOVEMENT_SPEED_BUFF;
    attackTickMult = Effects::HermesSpeed::ATTACK_SPEED_BUFF;
    hermesSpeedTimer = 0;
    playSound(kShine1);
  } else {
    speedMult = attackTickMult = 1;
  }
  showBuff(accessories, accessories.greenBuffAnim, "speed0", enable);
  reaimForSpeed();
}

// Slows movement only and leaves attackTickMult alone. It uses iconDebuff rather than iconBuff, so
// its picture can stand beside a buff's.
void Unit::gaiaFury(bool enable) {
  gaiaFuryEffect = enable;
  SpriteBitmap& icon = accessories.iconDebuff;
  if (enable) {
    speedMult = Effects::GaiaFury::SLOW_DEBUFF;
    gaiaFuryTimer = 0;
    icon.setVisible(true);
    icon.play("turtle0", true);
  } else {
    speedMult = 1;
    icon.setVisible(false);
    icon.play("none");
  }
  reaimForSpeed();
}

// Writes damageBonus, while titanicGrowth writes damageMult, so the two can overlap without
// overwriting each other. Speed is untouched, hence no reaimForSpeed().
void Unit::barbarialand(bool enable) {
  barbarialandEffect = enable;
  damageBonus = enable ? Effects::Barbarialand::DAMAGE_FLAT_BUFF : 0;
  barbarialandTimer = 0;
  if (enable) playSound(kShine3);
  showBuff(accessories, accessories.redBuffAnim, "attack0", enable);
}

void Unit::stunControl(bool enable) {
  // The same test makes thawing an unfrozen unit do nothing, so disableBuffs() causes no thaw
  // sound and no resetCommand() there.
  if (enable == stunControlEffect) return;  // a second freeze does not restart the first
  stunControlEffect = enable;
  skipMotion = skipAnimation = enable;
  SpriteBitmap& ice = accessories.iceDebuff;
  if (enable) {
    ice.setVisible(true);
    ice.play("normal", true);
    stunControlTimer = 0;
    return;
  }
  // The ice stays visible here so that its break-up can be seen.
  ice.play("destroy", true);
  setOnHostileCastle(false);
  playSound(kThawSounds);
  resetCommand();
}

// Only arms or disarms: the counting and the death happen in stepEffectTimers(), so passing false
// in time spares the unit.
void Unit::countdownOfDoom(bool enable) {
  countdownOfDoomEffect = enable;
  accessories.countdownSkull.setVisible(enable);
}

void Unit::titanicGrowth(bool enable) {
  const double size = enable ? Effects::TitanicGrowth::GROWTH_SIZE : 1;
  const double stats = enable ? Effects::TitanicGrowth::GROWTH_STATS : 1;
  // Set before maxHealth() is read below. Growing heals fully; shrinking only trims the excess:
  // with a limit back at 100, 120 health becomes 100 and 60 stays 60.
  maxHealthMult = stats;
  if (enable) {
    setHealth(maxHealth());
  } else if (health() > maxHealth()) {
    setHealth(maxHealth());
  }
  // The casts give the braced list a single pointer type, without which the loop would not
  // compile.
  for (SpriteBitmap* part : {static_cast<SpriteBitmap*>(this), static_cast<SpriteBitmap*>(&accessories.healthBar),
                             &accessories.iconBuff, &accessories.explosion, &accessories.grave}) {
    part->setScaleX(size);
    part->setScaleY(size);
  }
  // Only melee units gain reach and vision with their size; ranged ones keep their radii.
  if (unitType == UNIT_MELEE) {
    const double reach = enable ? Effects::TitanicGrowth::MELEE_RADIUS_MULT : 1;
    radiusAttackMult = radiusVisionMult = reach;
  }
  accessories.healthBar.setMaxBarValue(maxHealth());
  accessories.healthBar.setBarValue(health());
  damageMult = stats;
  SpriteBitmap& aura = accessories.titanBuffAnim;
  if (enable) {
    aura.setVisible(true);
    aura.play("play", true);
    playSound(kShine3);
  } else {
    aura.setVisible(false);
    aura.play("none");
  }
  // The bar hangs over the picture's top, which has just moved.
  setX(x());
  setY(y());
}

void Unit::playCodBuff() {
  accessories.codBuffAnim.play("play", true);
  accessories.codBuffAnim.setVisible(true);
  playSound(kShine2);
}

// Safe to run with nothing active: the speed, attack-interval and flat damage changes simply end
// at their neutral values. Titanic growth is left in place.
void Unit::disableBuffs() {
  ironSkin(false);
  hermesSpeed(false);
  gaiaFury(false);
  barbarialand(false);
  stunControl(false);
  countdownOfDoom(false);
}
