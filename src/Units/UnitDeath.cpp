// Death with its loot, a dead unit's way back to its pool (explosion, grave,
// about 26.6 s in all), and resurrection, which brings it back before its
// object is free.

#include "Engine/Defines.h"
#include "Engine/GenericPooler.h"
#include "Engine/SoundCollection.h"
#include "Engine/Tick.h"
#include "Units/Unit.h"
#include "Utils/Math/NumberUtils.h"

namespace {

constexpr SoundPick kDeathSounds{
    {&SoundCollection::death1, &SoundCollection::death2, &SoundCollection::death3, &SoundCollection::death4}, 4};
constexpr SoundPick kRaisedSound{{&SoundCollection::aaahhh}, 1};

}  // namespace

// A stronger unit spills more: its health, damage, luck and pace all count.
int Unit::lootCount() const {
  return static_cast<int>(
      NumberUtils::roundHalfUp(maxHealth() / 25 + damage() / 5 + (crit() + dodge()) / 2 * 10 + (5 - attackTick())));
}

void Unit::kill(bool instaRecycle) {
  if (!alive) return;
  if (owner == ENEMY && !instaRecycle) {
    for (int n = lootCount(); n > 0; --n) getItem();
  }
  if (instaRecycle) accessories.iceDebuff.setVisible(false);
  // A pillar still rising would show the raised mark over the remains.
  accessories.resurrect.play("none");
  accessories.resurrect.setVisible(false);
  SpriteBitmap::kill(instaRecycle);
  // The reach goes with the life, now: an instant recycle leaves no update to clear it.
  if constexpr (UnitDebug::kWanted) debug_->clear();
  target = nullptr;
  velocityX = velocityY = accelerationX = accelerationY = 0;
  if (!instaRecycle) playSound(kDeathSounds);
  if (CastleBase* own = castle()) own->population -= population;
  setVisible(false);
  accessories.healthBar.setVisible(false);
  disableBuffs();
  status = NO_COMMAND;
  if (!instaRecycle) {
    state = UnitState::Dying;
    return;
  }
  // The object may be trained again in this very frame: nothing of this life
  // may hang on, on the field or in anyone's fight.
  titanicGrowth(false);
  accessories.hideOverlays();
  forgetAsTarget();
  recycleMe = true;
  state = UnitState::Free;
}

void Unit::forgetAsTarget() {
  const std::vector<SpriteBasic*>* hostile = isAlly() ? Defines::enemies : Defines::allies;
  if (!hostile) return;
  for (std::size_t i = 0; i < hostile->size(); ++i) {
    auto* unit = dynamic_cast<Unit*>((*hostile)[i]);
    if (unit && unit->target == this) unit->loseTarget();
  }
}

ItemDrop* Unit::getItem() {
  if (!Defines::poolerItems) return nullptr;
  auto [made, token] = Defines::poolerItems->recycle<ItemDrop>(mainMC);
  if (made) {
    if (Defines::gameMC && token->sprite) Defines::gameMC->addChild(*token->sprite);
    if (Defines::entitiesGame) Defines::entitiesGame->push_back(token);
  }
  token->init();
  token->dropChance = &dropChance;
  token->dropQuantity = &dropQuantity;
  token->dropItem(x(), y() - 1, x() < Defines::stageWidth / 2 ? ItemDrop::LEFT : ItemDrop::RIGHT);
  return token;
}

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
  resetModifiers();
  clearEffectsAndMotion();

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
