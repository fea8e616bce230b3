/*
 * Builds, fills and tears down the spell card on a layer the caller supplies. The constructor
 * creates all parts at fixed places with empty texts, show rewrites them from a Spell as often as
 * needed, and update serves the button alone, since nothing else on the card moves.
 */
#include "GameStates/SpellCard.h"

#include <cmath>

#include "GUI/Pictures.h"
#include "GUI/TitleButton.h"
#include "Utils/Math/NumberUtils.h"

namespace {

constexpr double kPanelX = 68, kPanelY = 46;
// Positions chain from the panel corner: the icon sits at (98, 66), the name starts at x 98 + 51 +
// 6 = 155, and the mana line at y 66 + 54 + 5 = 125.
constexpr double kIconX = kPanelX + 30, kIconY = kPanelY + 20;
constexpr int kIconWidth = 51, kIconHeight = 54;
constexpr int kIconFrame = 1;  // the ready look
constexpr double kNameX = kIconX + kIconWidth + 6;
constexpr double kManaY = kIconY + kIconHeight + 5;
constexpr int kManaCells = 10, kCooldownCells = 15, kNameCells = 30;
constexpr int kDescriptionCells = 34, kDescriptionRows = 9;
constexpr double kCooldownRightInset = 20;
constexpr double kDescriptionGap = 15;
constexpr double kBackX = 313, kBackY = 383;

}  // namespace

SpellCard::SpellCard(platform::Container* mainMC, platform::Container* layer, std::function<void()> back) {
  spellPopupGrey = makePicture(layer, ResourcePool::ImgBackgroundSelectOverlay, 0, 0);
  spellPopupBackground = makePicture(layer, ResourcePool::ImgSpellPopupBack, kPanelX, kPanelY);
  spellPopupIcon = std::make_unique<SpriteBitmap>(layer);
  spellPopupIcon->init();
  spellPopupIcon->setX(kIconX);
  spellPopupIcon->setY(kIconY);
  layer->addChild(*spellPopupIcon->sprite);
  spellPopupName = makeTextBox(layer, ResourcePool::ImgFontPressStart2PBlack, kNameCells, 3, kNameX, kIconY);
  spellPopupMana = makeTextBox(layer, ResourcePool::ImgFontPressStart2PBlue, kManaCells, 2, kIconX, kManaY);
  const double panelRight = kPanelX + spellPopupBackground->width();
  // The factor 2 must equal the scale given to the box below, or its right edge no longer lands 20
  // pixels inside the panel.
  const double cooldownWidth = kCooldownCells * ResourcePool::ImgFontPressStart2PRed.frameWidth * 2;
  spellPopupCooldown = makeTextBox(layer, ResourcePool::ImgFontPressStart2PRed, kCooldownCells, 2,
                                   panelRight - kCooldownRightInset - cooldownWidth, kManaY);
  // Hangs below the mana line by that box's real height, so the mana box has to be made first.
  spellPopupDescription = makeTextBox(layer, ResourcePool::ImgFontPressStart2PBlack, kDescriptionCells, 2, kIconX,
                                      kManaY + spellPopupMana->height() + kDescriptionGap, kDescriptionRows);
  overlaySpellBackButton = makeTitleButton(mainMC, layer, "BACK", std::move(back));
  overlaySpellBackButton->setX(kBackX);
  overlaySpellBackButton->setY(kBackY);
}

void SpellCard::show(const Spell& spell) {
  spellPopupName->setText(spell.name);
  // Mana is rounded to a whole number before formatting, 74.6 to 75 for example; the cooldown goes
  // in as it is.
  spellPopupMana->setText("MANA: " + NumberUtils::formatNumber(std::round(spell.mana), "", "", ""));
  spellPopupCooldown->setText("COOLDOWN: " + NumberUtils::formatNumber(spell.cooldown, "", "", ""));
  spellPopupDescription->setText(spell.description);
  spellPopupIcon->loadGraphic(*spell.iconButton, 0, 0, kIconWidth, kIconHeight);
  spellPopupIcon->setFrame(kIconFrame, true);
}

void SpellCard::update() { overlaySpellBackButton->update(); }

void SpellCard::destroy() {
  // The casts give the list a single element type. The pointers keep their objects after this
  // loop.
  for (SpriteBitmap* s :
       {spellPopupGrey.get(), spellPopupBackground.get(), spellPopupIcon.get(),
        static_cast<SpriteBitmap*>(spellPopupName.get()), static_cast<SpriteBitmap*>(spellPopupMana.get()),
        static_cast<SpriteBitmap*>(spellPopupCooldown.get()), static_cast<SpriteBitmap*>(spellPopupDescription.get()),
        static_cast<SpriteBitmap*>(overlaySpellBackButton.get())}) {
    s->destroy();
  }
}
