#pragma once
// A soldier of one side. It follows its castle's standing order (march on the
// hostile castle and besiege it, or guard its home point), takes the first
// enemy the vision pass offers it, trades blows with dodge and critical rolls,
// and dies into an explosion and a grave before its pooled object is free for
// the next unit of its kind. Spells change it for a while through the effect
// operations. The kinds (Warrior, Archer, ...) add their numbers and run the
// melee or the ranged fight on top of this.
//
// The castle trains a unit by taking it from its side's pool, writing its
// population, calling init(), placing it and giving it the standing order.
// From then on the battle screen calls update() once a frame until the unit is
// free again.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Color.h"
#include "Units/CastleBase.h"
#include "Units/EntitySprite.h"
#include "Units/ItemDrop.h"
#include "Units/UnitAccessories.h"
#include "Units/UnitDebug.h"
#include "Units/UnitEffects.h"
#include "Units/UnitStats.h"

class UpMovingText;

class Unit : public EntitySprite {
 public:
  // The command followed.
  enum Status : std::uint32_t {
    ATTACK = 1,
    DEFEND = 2,
    STOP = 3,
    NO_COMMAND = std::numeric_limits<std::uint32_t>::max(),  // before the first order, while dead
  };
  // What the unit is engaged with; the computer's script asks.
  enum Attacking : std::uint32_t { ATTACKING_NONE = 0, ATTACKING_CASTLE = 1, ATTACKING_UNIT = 2 };
  enum UnitType : std::uint32_t { UNIT_MELEE = 0, UNIT_RANGED = 1 };
  static constexpr double CRIT_MULT = 2;

  // The side's pool makes a unit once and reuses it for many lives.
  Unit(platform::Container* mainMC, platform::ColorTransform clothesColor, unsigned owner, const UnitStats& stats);

  // Starts one life: the kind's full health, stats and facing, no effects, no
  // order yet, standing on its own castle.
  void init() override;
  // One frame: the pictures that travel along, the effects' clocks, the order
  // (march, walk home, besiege), the death, the lane band, the motion, and then
  // the kind's fight.
  void update() override;
  void destroy() override;

  // Orders; both start the walk.
  void attack();
  void defend();
  // The battle is frozen: stand still until ordered again.
  void disableUnit();
  // Forgets the target and resumes the order's march or walk home.
  void resetCommand();
  // Issues the order again from scratch (the lane rule): both castle flags
  // cleared, no target; a unit without a real order ends up defending.
  void retarget();

  // A hit. From a unit it can be dodged, and it wakes a guard standing at home
  // without a target; from nobody (spells, turrets) it always lands.
  void hurt(double damage, SpriteBasic* whoHurtMe = nullptr, bool crit = false) override;
  // This unit's blow on `victim`: a critical roll, then the victim's hurt().
  void critHurt(double damage, SpriteBitmap* victim);
  void inRange(SpriteBitmap* sighted) override;
  // Death. A computer unit spills loot; an instant recycle (the Black Hole)
  // frees the object at once, with no loot, explosion or grave.
  void kill(bool instaRecycle = false) override;
  // Back to life where it lies, with hpPercent of its maximum health, under
  // its castle's order. Only for a dead unit whose object is not free yet.
  void resurect(double hpPercent);

  // Effects. Each takes effect on true and ends on false; the timed ones end
  // themselves. They share the speed and interval multipliers and the buff
  // icon: the one switched on last wins.
  void ironSkin(bool enable);
  void hermesSpeed(bool enable);
  void gaiaFury(bool enable);
  void barbarialand(bool enable);
  void stunControl(bool enable);
  void countdownOfDoom(bool enable);
  void titanicGrowth(bool enable);
  void playCodBuff();
  // Ends every timed effect.
  void disableBuffs();

  // The anchor is the foot point; the accessories follow it.
  void setX(double value) override;
  void setY(double value) override;

  // Stats with the side's upgrades.
  double maxHealth() const override;
  double damage() const override;
  double speed() const override;
  double radiusAttack() const override;
  double radiusVision() const override;
  double crit() const { return (_crit + critBonus) * critMult; }
  double dodge() const { return (_dodge + dodgeBonus) * dodgeMult; }
  double inaccuracy() const { return (_inaccuracy + inaccuracyBonus) * inaccuracyMult; }
  double attackTick() const;
  void setAttackTick(double value) { _attackTick = value; }

  bool frozen() const { return stunControlEffect; }
  const UnitStats& stats() const { return stats_; }
  // What the debug switches draw of the unit; null in a build without them.
  const UnitDebug* debug() const { return debug_.get(); }
  // The castle of the unit's side, or null outside a battle.
  CastleBase* castle() const;
  // The castle it marches on.
  CastleBase* hostileCastle() const;

  Status status = NO_COMMAND;
  int population = 9999;  // slots taken from the castle; written by the castle before init()
  Attacking attacking = ATTACKING_NONE;
  UnitType unitType = UNIT_MELEE;
  platform::ColorTransform clothesColor;
  std::shared_ptr<const platform::PixelBuffer> spriteSheetClothes;

  double _crit = 1, critBonus = 0, critMult = 1;
  double _dodge = 1, dodgeBonus = 0, dodgeMult = 1;
  double _inaccuracy = 1, inaccuracyBonus = 0, inaccuracyMult = 1;
  double attackTimer = 0;
  double _attackTick = 1, attackTickBonus = 0, attackTickMult = 1;

  bool ironSkinEffect = false, hermesSpeedEffect = false, gaiaFuryEffect = false;
  bool barbarialandEffect = false, stunControlEffect = false, countdownOfDoomEffect = false;
  double ironSkinTimer = 0, hermesSpeedTimer = 0, gaiaFuryTimer = 0;
  double barbarialandTimer = 0, stunControlTimer = 0, countdownOfDoomTimer = 0;

  double recycleTick = 25;  // seconds the grave stands
  double recycleTimer = 0;

  std::vector<unsigned> dropChance;               // what each loot draw is taken from
  ItemDrop::Quantities dropQuantity{1, 1, 1, 5};  // amount by loot kind
  UnitAccessories accessories;

 protected:
  // The march and the walk home: top speed and acceleration towards the point.
  void attackCastle();
  void defendCastle();
  // The sheet and its tinted clothes under it.
  void loadBitmapClothes(const PictureAsset& clothes, const platform::ColorTransform& color);
  // Plays one of the pick's sounds, 0.1 s from now.
  void playSound(const SoundPick& pick) const;
  // Gives the order's walk again after a change of speed, unless a target holds
  // the unit's attention or the battle holds it still.
  void reaimForSpeed();
  UpMovingText* getRedText(std::string_view text);
  ItemDrop* getItem();

  // The fight, one step a frame under each order, and what follows it
  // whatever the order. Under the attack order the unit marches, besieges the
  // castle with its kind's weapon, or fights; a fight whose target is gone
  // then gives way to the march.
  void attackStep();
  virtual void defendStep() = 0;
  virtual void afterFight() {}
  // The siege of the hostile castle, from CastleStrike on.
  virtual void castleStep() = 0;
  // The states both orders share, engage, chase and fight, then the kind's
  // own weapon for the rest.
  void fightStep();
  virtual void weaponStep() = 0;

  // Pieces of the fight that both machines share.
  void walk() { play("walk", false, true); }
  // Attack order, Idle: march on, or besiege the castle when at its line
  // with nobody to fight, starting a strike once the interval is up.
  void marchStep();
  // In reach: wait out the interval, then strike; out of reach: chase again.
  void waitToStrike();
  // A blow or a draw begins.
  virtual void startStrike();
  // Attack order: a fight whose target is gone gives way to the march.
  void resumeMarchIfTargetLost();
  // The target left the field at once (the Black Hole), and its object may
  // live again in this very frame. The fight ends as a death would end it.
  virtual void loseTarget();
  bool targetInReach() const;
  // One step towards the target's centre at the current speed; the top speed
  // stays the one the last march or walk home gave.
  void chase();
  // Engage: stop, and walk at the target next.
  void engage();
  // Chase until in reach, then stand and fight.
  virtual void chaseStep();
  // Guarding at home: leave the post for a living target.
  void guard();
  // Faces the way the unit moves.
  void faceMotion();

 private:
  void aimAt(double pointX, double pointY);
  void commandStep();
  bool hasReachedHome() const;
  void deathStep();
  void stepEffectTimers();
  void stepLaneBand();
  // Every effect off with its clock at 0, and no motion.
  void clearEffectsAndMotion();
  // Crit, dodge, inaccuracy and interval without bonus or multiplier.
  void resetModifiers();
  // A rising red text over the unit.
  void showText(std::string_view text, double scale);
  int lootCount() const;
  // Takes this unit out of every hostile unit's fight.
  void forgetAsTarget();
  void resumeMarch();
  double buff(UpgradeLine line, double neutral = 0) const;

  const UnitStats& stats_;
  std::unique_ptr<UnitDebug> debug_;
};
