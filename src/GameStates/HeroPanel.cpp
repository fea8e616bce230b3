/*
 * Builds the fixed frame of a hero panel once and lets the owner fill it afterwards. The
 * constructor places empty pictures and text boxes, and the setters load the contents, so one
 * panel can show another hero without being rebuilt. Index 0 of the spell rows is the normal spell
 * and index 1 the power spell, in the setters as in the info callback.
 */
#include "GameStates/HeroPanel.h"

#include "GUI/Pictures.h"

namespace {

constexpr int kPortraitWidth = 102, kPortraitHeight = 104;
constexpr double kPowerRowBelow = 58;  // the power spell's row, under the normal one
constexpr double kSpellNameRight = 35;
constexpr int kSpellNameCells = 30;
constexpr double kInfoInset = 3;  // the button starts this far above and left of the picture
constexpr int kInfoWidth = 186, kInfoHeight = 44;
constexpr double kNameScale = 2;

}  // namespace

HeroPanel::HeroPanel(platform::Container* mainMC, platform::Container* layer, const Layout& layout,
                     std::function<void(int row)> info) {
  name = makeTextBox(layer, ResourcePool::ImgFontPressStart2PBlack, layout.nameCells, kNameScale, layout.nameX,
                     layout.nameY);
  for (int row = 0; row < 2; ++row) {
    SpellRow& s = spells[static_cast<std::size_t>(row)];
    const double y = layout.portraitY + row * kPowerRowBelow;
    s.picture = std::make_unique<SpriteBitmap>(layer);
    s.picture->init();
    s.picture->setX(layout.spellX);
    s.picture->setY(y);
    layer->addChild(*s.picture->sprite);
    s.name = makeTextBox(layer, ResourcePool::ImgFontPressStart2PBlack, kSpellNameCells, 1,
                         layout.spellX + kSpellNameRight, y);
    // Made after the row's picture and name so that it lies over them. It covers y - 3 to y + 41,
    // and with rows 58 apart 14 pixels stay free between the two buttons. The row number is
    // captured by value, so each button reports its own.
    s.info = makeButton(mainMC, layer, ResourcePool::ImgSpellInfo, kInfoWidth, kInfoHeight, layout.spellX - kInfoInset,
                        y - kInfoInset, [info, row] { info(row); });
  }
  portrait = std::make_unique<SpriteBitmap>(layer);
  portrait->init();
  portrait->setX(layout.portraitX);
  portrait->setY(layout.portraitY);
  layer->addChild(*portrait->sprite);
}

void HeroPanel::setPortrait(const PictureAsset& picture) {
  // The portrait is cut to a fixed frame of 102 by 104, whereas the spell pictures are loaded
  // without a frame size.
  portrait->loadGraphic(picture, 0, 0, kPortraitWidth, kPortraitHeight);
}

void HeroPanel::setSpellPictures(const PictureAsset& normal, const PictureAsset& power) {
  spells[0].picture->loadGraphic(normal);
  spells[1].picture->loadGraphic(power);
}

void HeroPanel::setNames(std::string_view hero, std::string_view normal, std::string_view power) {
  name->setText(hero);
  spells[0].name->setText(normal);
  spells[1].name->setText(power);
}

void HeroPanel::enableInfo(bool enabled) {
  for (SpellRow& s : spells) {
    s.info->setVisible(enabled);
    s.info->setEnabled(enabled);
  }
}

// Only the buttons need a call each frame; the pictures and texts here have no animation.
void HeroPanel::update() {
  for (SpellRow& s : spells) s.info->update();
}

void HeroPanel::destroy() {
  name->destroy();
  for (SpellRow& s : spells) {
    s.picture->destroy();
    s.name->destroy();
    s.info->destroy();
  }
  portrait->destroy();
}
