/*
 * Turns a spell id into a new spell in two steps: an internal switch picks the class, then the
 * public function applies the debug costs to whatever came back. The constructor arguments travel
 * together in one Maker, so a case has only a class to name. The caller owns the result, which is
 * not null, because an id without a case falls back to a real spell.
 */
#include "Spells/SpellFactory.h"

#include <string>

#include "Engine/Defines.h"
#include "Platform/Services.h"
#include "Spells/Armageddon.h"
#include "Spells/Barbarialand.h"
#include "Spells/BigFoot.h"
#include "Spells/BlackHole.h"
#include "Spells/CallOfDuty.h"
#include "Spells/CountdownOfDoom.h"
#include "Spells/Freeze.h"
#include "Spells/GaiaFury.h"
#include "Spells/HermesSpeed.h"
#include "Spells/IronSkin.h"
#include "Spells/JackInTheBox.h"
#include "Spells/MeteorStorm.h"
#include "Spells/NullMagic.h"
#include "Spells/SpellNone.h"
#include "Spells/SwordPunishment.h"
#include "Spells/TidalWave.h"
#include "Spells/TitanicGrowth.h"
#include "Spells/Vampirism.h"
#include "Spells/ZombieLand.h"

namespace {

// Every spell is made from the same four things.
struct Maker {
  platform::Container* mainMC;
  unsigned owner;
  LevelIdentifiers::CharacterId characterID;
  bool powerMagic;

  // Kind must derive from Spell and accept these arguments in this order; the unique_ptr<Kind>
  // then converts to the unique_ptr<Spell> that is returned.
  template <class Kind>
  std::unique_ptr<Spell> make() const {
    return std::make_unique<Kind>(mainMC, owner, characterID, powerMagic);
  }
};

std::unique_ptr<Spell> makeSpell(const Maker& spell, LevelIdentifiers::SpellId id) {
  using Id = LevelIdentifiers;
  switch (id) {
    case Id::SPELL_HERMES_SPEED:
      return spell.make<HermesSpeed>();
    case Id::SPELL_IRON_SKIN:
      return spell.make<IronSkin>();
    case Id::SPELL_BARBARIALAND:
      return spell.make<Barbarialand>();
    case Id::SPELL_METEOR_STORM:
      return spell.make<MeteorStorm>();
    case Id::SPELL_ARMAGEDON:
      return spell.make<Armageddon>();
    case Id::SPELL_GAIA_FURY:
      return spell.make<GaiaFury>();
    case Id::SPELL_ZOMBIELAND:
      return spell.make<ZombieLand>();
    case Id::SPELL_VAMPIRISM:
      return spell.make<Vampirism>();
    // The names differ here: the stun control id gives Freeze.
    case Id::SPELL_STUN_CONTROL:
      return spell.make<Freeze>();
    case Id::SPELL_CALL_OF_DUTY:
      return spell.make<CallOfDuty>();
    case Id::SPELL_BIG_FOOT:
      return spell.make<BigFoot>();
    case Id::SPELL_NULL_MAGIC:
      return spell.make<NullMagic>();
    case Id::SPELL_TITANIC_GROWTH:
      return spell.make<TitanicGrowth>();
    case Id::SPELL_SWORD_PUNISHMENT:
      return spell.make<SwordPunishment>();
    case Id::SPELL_TIDAL_WAVE:
      return spell.make<TidalWave>();
    case Id::SPELL_JACK_IN_THE_BOX:
      return spell.make<JackInTheBox>();
    case Id::SPELL_COUNTDOWN_OF_DOOM:
      return spell.make<CountdownOfDoom>();
    case Id::SPELL_BLACK_HOLE:
      return spell.make<BlackHole>();
    // The empty slot needs its own case, or it would be logged as invalid and come out as
    // Zombieland.
    case Id::SPELL_NONE:
      return spell.make<SpellNone>();
    default:
      platform::log("INVALID SPELL: " + std::to_string(static_cast<unsigned>(id)));
      return spell.make<ZombieLand>();
  }
}

}  // namespace

std::unique_ptr<Spell> createSpell(platform::Container* mainMC, LevelIdentifiers::SpellId id, unsigned owner,
                                   LevelIdentifiers::CharacterId characterID, bool powerMagic) {
  std::unique_ptr<Spell> spell = makeSpell(Maker{mainMC, owner, characterID, powerMagic}, id);
  // This has to follow construction, because spell constructors set their own mana and cooldown
  // and would overwrite these values. Unless both flags are true, neither assignment takes place.
  // SpellNone still refuses to cast at this price, since its cast does not look at the cost.
  if constexpr (Defines::DEBUG_MODE && Defines::DEBUG_HAX) {
    // Every spell for next to nothing, again and again.
    spell->mana = 1;
    spell->cooldown = 1;
  }
  return spell;
}
