/*
 * Fills a slot with a spell whose cast returns false without looking at mana or cooldown.
 */
#include "Spells/SpellNone.h"

SpellNone::SpellNone(platform::Container* mainMC, unsigned owner, CharacterId characterID, bool powerMagic)
    : Spell(mainMC, owner, ResourcePool::ImgSpellCountdownOfDoom, ResourcePool::ImgSpellNone, characterID, powerMagic) {
  mana = 99999;
  cooldown = 9999999;
}

bool SpellNone::cast(bool /*skipResources*/) { return false; }
