#pragma once
// The spell information over the campaign map: a veil and a card with the
// spell's icon, name, mana cost, cooldown and description, and BACK.
#include <functional>
#include <memory>

#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "Spells/Spell.h"

class SpellCard {
 public:
  // Builds the layer, with empty texts.
  SpellCard(platform::Container* mainMC, platform::Container* layer, std::function<void()> back);

  // Fills the card from a spell; its description wraps by cell count, 34 cells
  // to a row.
  void show(const Spell& spell);
  void update();
  void destroy();

  std::unique_ptr<SpriteBitmap> spellPopupGrey, spellPopupBackground, spellPopupIcon;
  std::unique_ptr<SpriteSheetText> spellPopupName, spellPopupMana, spellPopupCooldown, spellPopupDescription;
  std::unique_ptr<SpriteHighlightTextButton> overlaySpellBackButton;
};
