#pragma once
// A hero's magic as a castle holds it. Each castle has two: the hero's normal
// spell and the power spell, which plays the hero's cut-in (PowerIntro) before
// its effect. This base holds what every spell shares: the price in mana, the
// cooldown that its callers keep, the caster's side, the texts and icons that
// the battle controls and the campaign map show, and the casting rule.
//
// Life: made with its battle (or by the campaign map, only to be read) ->
// idle -> cast() -> the effect runs frame by frame in update() -> idle again ->
// destroy(). While its castle stops updating it (the build menu, before the
// start, after the end) the spell stands still wherever it is.
#include <memory>
#include <string>
#include <vector>

#include "Engine/ResourcePool.h"
#include "LevelDatas/Identifiers.h"
#include "Platform/Display.h"

class CastleBase;
class PowerIntro;
class SpriteBasic;
class Unit;

class Spell {
 public:
  // The states every spell shares. A spell's effect counts on from
  // EFFECT_START; the cut-in uses the numbers from PRE_STATE up.
  static constexpr unsigned IDLE = 0;
  static constexpr unsigned EFFECT_START = 1;
  static constexpr unsigned PRE_STATE = 9800;

  using CharacterId = LevelIdentifiers::CharacterId;

  // `owner` is the caster's side (EntitySprite::ALLY or ENEMY); the hero picks
  // the cut-in's portrait. Without a spells layer (the campaign map) the spell
  // shows nothing and decodes no picture.
  Spell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton, const PictureAsset& iconMini,
        CharacterId characterID, bool powerMagic);
  virtual ~Spell();
  Spell(const Spell&) = delete;
  Spell& operator=(const Spell&) = delete;

  // One frame: the cut-in, then (in a hero spell) the effect.
  virtual void update();
  // Releases what the spell shows. A second call does nothing.
  virtual void destroy();
  // Starts the spell when canCast() allows: pays the mana unless
  // `skipResources`, and gives whether it started.
  virtual bool cast(bool skipResources = false);
  // Not running already, and the caster's castle holds more mana than the
  // price (exactly the price is not enough), or the price is waived.
  bool canCast(bool skipResources = false) const;

  platform::Container* mainMC;
  int mana = 1;  // the price
  unsigned owner;
  const PictureAsset* iconButton;  // the player's spell button, frames of 51 x 54
  const PictureAsset* iconMini;    // the small icon the computer's castle shows
  bool casting = false;            // from a cast until the effect has played out
  double cooldown = 10;            // seconds between casts, kept by the caller
  CharacterId characterID;
  bool powerMagic;
  std::string name;         // in capitals: "METEOR STORM"
  std::string description;  // lines of 34 cells, joined without separators
  bool spellFirstTimeCasted = false;

 protected:
  // The castle of the caster's side, and the other one; null outside a battle.
  CastleBase* casterCastle() const;
  CastleBase* opposingCastle() const;
  // The side lists of the hub: the caster's own units and its opponents'.
  std::vector<SpriteBasic*>* ownSide() const;
  std::vector<SpriteBasic*>* opponents() const;
  // Calls `touch` on every unit of the list that is alive and in use; the
  // castle at the head of the list and the dead are passed over. The list may
  // grow meanwhile.
  template <class Touch>
  static void forEachLiveUnit(std::vector<SpriteBasic*>* list, Touch&& touch) {
    forEachPicked(list, liveUnit, touch);
  }
  // The same for the dead that are not yet free in their pool.
  template <class Touch>
  static void forEachFallenUnit(std::vector<SpriteBasic*>* list, Touch&& touch) {
    forEachPicked(list, fallenUnit, touch);
  }
  static Unit* liveUnit(SpriteBasic* entry);
  static Unit* fallenUnit(SpriteBasic* entry);

  unsigned state = IDLE;
  std::unique_ptr<PowerIntro> intro;  // power spells in a battle only

 private:
  template <class Touch>
  static void forEachPicked(std::vector<SpriteBasic*>* list, Unit* (*pick)(SpriteBasic*), Touch& touch);
};

template <class Touch>
void Spell::forEachPicked(std::vector<SpriteBasic*>* list, Unit* (*pick)(SpriteBasic*), Touch& touch) {
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (Unit* unit = pick((*list)[i])) touch(*unit);
  }
}
