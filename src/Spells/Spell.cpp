/*
 * Holds the casting rule and the choice of castles and unit lists by side. cast() only takes the
 * mana and sets the first state; the later update() calls do the work, through PowerIntro first
 * when there is one. Derived spells find their targets with the side lists and the live or fallen
 * filters.
 */
#include "Spells/Spell.h"

#include "Engine/Defines.h"
#include "Spells/PowerIntro.h"
#include "Units/CastleBase.h"
#include "Units/Unit.h"

Spell::Spell(platform::Container* mainMC, unsigned owner, const PictureAsset& iconButton, const PictureAsset& iconMini,
             CharacterId characterID, bool powerMagic)
    : mainMC(mainMC),
      owner(owner),
      iconButton(&iconButton),
      iconMini(&iconMini),
      characterID(characterID),
      powerMagic(powerMagic) {
  if (powerMagic && Defines::spellsMC) {
    intro = std::make_unique<PowerIntro>(mainMC, *Defines::spellsMC, owner, characterID);
  }
}

// Defined here because deleting the unique_ptr's PowerIntro needs its full type, which the header
// only declares.
Spell::~Spell() = default;

void Spell::update() {
  if (intro) state = intro->update(state, name);
}

void Spell::destroy() {
  intro.reset();
  mainMC = nullptr;
  iconButton = nullptr;
  iconMini = nullptr;
}

bool Spell::cast(bool skipResources) {
  if (!canCast(skipResources)) return false;
  // canCast() has already ruled out a null castle on this path.
  if (!skipResources) casterCastle()->mana -= mana;
  casting = true;
  state = intro ? PRE_STATE : EFFECT_START;
  spellFirstTimeCasted = true;
  return true;
}

bool Spell::canCast(bool skipResources) const {
  if (casting) return false;
  // A waived price skips the castle test as well, so such a cast works without a castle.
  if (skipResources) return true;
  const CastleBase* castle = casterCastle();
  return castle && castle->mana > mana;
}

CastleBase* Spell::casterCastle() const {
  return owner == EntitySprite::ALLY ? Defines::blueCastle : Defines::redCastle;
}

CastleBase* Spell::opposingCastle() const {
  return owner == EntitySprite::ALLY ? Defines::redCastle : Defines::blueCastle;
}

std::vector<SpriteBasic*>* Spell::ownSide() const {
  return owner == EntitySprite::ALLY ? Defines::allies : Defines::enemies;
}

std::vector<SpriteBasic*>* Spell::opponents() const {
  return owner == EntitySprite::ALLY ? Defines::enemies : Defines::allies;
}

Unit* Spell::liveUnit(SpriteBasic* entry) {
  // The cast gives null for a null entry and for one that is not a Unit, so both are filtered out.
  auto* unit = dynamic_cast<Unit*>(entry);
  return unit && unit->alive && !unit->recycleMe ? unit : nullptr;
}

Unit* Spell::fallenUnit(SpriteBasic* entry) {
  auto* unit = dynamic_cast<Unit*>(entry);
  return unit && !unit->alive && !unit->recycleMe ? unit : nullptr;
}
