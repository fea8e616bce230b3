#pragma once
// A castle as the battlefield sees it: the stock that loot and spells change,
// the population its units take, its standing order, its fourteen upgrade
// lines, and the few operations that units, buildings and spells call on it.
// The castle itself (Castle, with the player's and the computer's kinds) lives
// on a higher floor and derives from this; the hub's blueCastle and redCastle
// are reached through it.
//
// A hit on the castle is SpriteBitmap::hurt(damage, whoHurtMe, crit), which the
// castle overrides: units pass themselves, turrets and spells pass nobody.
#include <memory>
#include <vector>

#include "Engine/SpriteBitmap.h"
#include "Units/Upgrade.h"

class Unit;

class CastleBase : public SpriteBitmap {
 public:
  // The standing order of the castle's army.
  static constexpr unsigned ATTACK_COMMAND = 1;
  static constexpr unsigned DEFEND_COMMAND = 2;

  using SpriteBitmap::SpriteBitmap;

  // Stock. Production and loot stop food, wood and mineral at 999.
  int food = 0;
  int wood = 0;
  int mineral = 0;
  double mana = 0;
  double maxMana = 0;
  int population = 0;  // slots taken by the castle's living units

  unsigned command = DEFEND_COMMAND;
  bool titanicGrowth = false;  // the next unit made by addUnit() becomes a titan
  bool gameStarted = false;    // the battle has been released
  bool finishedGame = false;   // the battle has been decided

  // The upgrade lines, made once by the castle at battle set-up; null before.
  std::unique_ptr<Upgrade> upgradeWarriorDamage;
  std::unique_ptr<Upgrade> upgradeWarriorHP;
  std::unique_ptr<Upgrade> upgradeGolemDamage;
  std::unique_ptr<Upgrade> upgradeGolemSpeed;
  std::unique_ptr<Upgrade> upgradeArcherRange;
  std::unique_ptr<Upgrade> upgradeArcherSpeed;
  std::unique_ptr<Upgrade> upgradeBallistaAttackSpeed;
  std::unique_ptr<Upgrade> upgradeBallistaHP;
  std::unique_ptr<Upgrade> upgradeCrossbowManAttackSpeed;
  std::unique_ptr<Upgrade> upgradeCrossbowManHP;
  std::unique_ptr<Upgrade> upgradeElephantRiderDamage;
  std::unique_ptr<Upgrade> upgradeElephantRiderHP;
  std::unique_ptr<Upgrade> upgradeHorseRiderDamage;
  std::unique_ptr<Upgrade> upgradeHorseRiderSpeed;

  // The main building's level (1 when a battle starts).
  virtual int castleLevel() const = 0;
  // The centre of the main building's picture, where hostile missiles aim.
  virtual double castleCenterX() const = 0;
  virtual double castleCenterY() const = 0;

  // Lights as many damage fires as the lost health calls for.
  virtual void setFires() = 0;
  // Refreshes the castle's health (and mana) bars.
  virtual void updateBarValues() = 0;
  // Starts (true) or ends (false) a Null Magic lock on this castle's spells.
  virtual void nullMagic(bool enable) = 0;

  // Takes a unit of the kind (UNIT_VILLAGER ... UNIT_CROSSBOWMAN) from the
  // side's pool, starts its life, places it and gives it the standing order;
  // the call-of-duty aura when asked, and titanic growth when the flag is set.
  // Pays nothing and counts no population: that is the train operation's.
  virtual Unit* addUnit(unsigned unitId, bool codAura) = 0;
  // Trains a villager: refused when it cannot be paid or would pass the
  // population limit, unless the matching cheat lifts that test.
  virtual bool buildVillager(unsigned owner, bool cheatResources, bool cheatPopulation, bool codAura) = 0;
  // Give every living unit of the list the order, unless it is already in force.
  virtual void unitAttack(std::vector<SpriteBasic*>& units) = 0;
  virtual void unitDefend(std::vector<SpriteBasic*>& units) = 0;

  // Shows the player's hint about the titan coming; the computer shows nothing.
  virtual void showTitanicGuide() {}
};
