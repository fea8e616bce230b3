/*
 * Builds a panel in two stages: the constructor stores what it is given and makes a slot for each
 * upgrade line, then init() loads the pictures, puts the pieces on the strip and ends with
 * place(). From then on a move through setX() or setY() runs place() again, which positions the
 * pieces from the panel's corner and then lets relayout() override some of them. update() reads
 * the building, the upgrade lines and the blue castle's stock afresh and writes prices, colours
 * and visibility into the pieces. destroy() forgets the building and the upgrade lines without
 * destroying them, so neither update() nor place() may run after it.
 */
#include "Castles/MenuOption.h"

#include <string>

#include "Buildings/Building.h"
#include "Engine/Defines.h"
#include "Units/CastleBase.h"
#include "Units/Upgrade.h"

namespace {

using R = ResourcePool;

constexpr int kTitleCells = 22, kGlyph = 9, kGlyphHeight = 10;
// Three cells hold a price up to 999, and the word MAX.
constexpr int kPriceCells = 3, kSmallGlyph = 7, kSmallGlyphHeight = 8;
constexpr int kButtonWidth = 123, kButtonHeight = 30, kCaptionCells = 9;
constexpr int kResourceIconSize = 24, kResourceIconHeight = 21;
// A slot's pieces inside its frame.
constexpr double frameOffsetX = 9, frameOffsetY = 7;
constexpr double upgradeResourceOffsetX = 4, upgradeResourceOffsetY = 72;
constexpr double upgradeTextOffsetX = 29, upgradeTextOffsetY = 76;
// Where the slot frames lie in the panel: two columns, two rows.
constexpr double kSlotX[] = {18, 107, 18, 107};
// Read with kSlotX by slot index: slots 0 and 1 share the row at 203, slots 2 and 3 the row at
// 326, so slot 2 lies at (18, 326) from the panel's corner.
constexpr double kSlotY[] = {203, 203, 326, 326};
// Each title lies 12 pixels above its row of frames: 203 - 191 and 326 - 314.
constexpr double kRowTitleX = 6, kRowTitleY[] = {191, 314};

// Tints the MAX reading too, not just a price beyond the stock.
const platform::ColorTransform colorRed = platform::ColorTransform::solid(0x999999);  // grey: cannot be paid
const platform::ColorTransform colorWhite = platform::ColorTransform::solid(0xFFFFFF);

// The glyph size cuts the font sheet and the scale enlarges the result: a slot price of 7 by 8
// glyphs at scale 2 is drawn at 14 by 16.
void text(SpriteSheetText& box, int cells, int w, int h, unsigned align, double scale) {
  box.init();
  box.loadGraphicText(R::ImgFontPressStart2PNoSpaceWhite, cells, align, 0, 0, w, h);
  box.setScaleX(scale);
  box.setScaleY(scale);
}

// Titles are written once, here; later refreshes change no more than their place and visibility.
void blackTitle(SpriteSheetText& box, const std::string& title, double scale) {
  box.init();
  box.loadGraphicText(R::ImgFontPressStart2PBlack, kTitleCells, SpriteSheetText::ALIGN_CENTER, 0, 0, kGlyph,
                      kGlyphHeight);
  box.setScaleX(scale);
  box.setScaleY(scale);
  box.setText(title, SpriteSheetText::ALIGN_CENTER);
}

// Any resource other than FOOD or WOOD counts as mineral. priceOf() falls back the same way, so a
// price is compared with the stock of the same resource.
int stockOf(const CastleBase& castle, std::uint32_t resource) {
  switch (resource) {
    case UpgradeDefinition::FOOD:
      return castle.food;
    case UpgradeDefinition::WOOD:
      return castle.wood;
    default:
      return castle.mineral;
  }
}

int priceOf(const Upgrade& upgrade) {
  switch (upgrade.resource) {
    case UpgradeDefinition::FOOD:
      return upgrade.currentFoodRequirement();
    case UpgradeDefinition::WOOD:
      return upgrade.currentWoodRequirement();
    default:
      return upgrade.currentMineralRequirement();
  }
}

// Does nothing without a layer or before the piece has a sprite, so a piece has to be initialised
// before it is shown. The order of the calls sets what lies on top.
void show(platform::Container* layer, SpriteBitmap& piece) {
  if (layer && piece.sprite) layer->addChild(*piece.sprite);
}

}  // namespace

MenuOption::MenuOption(platform::Container* mainMC, platform::Container* layer, Building& shown, std::string name,
                       std::function<void()> callback, unsigned id, std::string title1, Upgrade* upgrade1,
                       Upgrade* upgrade2, std::string title2, Upgrade* upgrade3, Upgrade* upgrade4)
    : SpriteBitmap(mainMC),
      buildingName(std::move(name)),
      building(&shown),
      upgradeCallback(std::move(callback)),
      buildingID(id),
      upgrade1TitleString(std::move(title1)),
      upgrade2TitleString(std::move(title2)),
      mcToAdd(layer),
      background(mainMC),
      buildingText(mainMC),
      textFood(mainMC),
      textWood(mainMC),
      textMineral(mainMC),
      resourcesSprite(mainMC),
      upgrade1Title(mainMC),
      upgrade2Title(mainMC) {
  // A missing upgrade line leaves its slot null, and the loops over the slots skip it. The mini
  // and micro panels pass no lines at all and keep four null slots.
  Upgrade* upgrades[] = {upgrade1, upgrade2, upgrade3, upgrade4};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!upgrades[i]) continue;
    slots[i] = std::make_unique<Slot>(mainMC);
    slots[i]->upgrade = upgrades[i];
  }
}

MenuOption::~MenuOption() = default;

const PictureAsset& MenuOption::backgroundPicture() const { return R::ImgOptionBackground; }
const PictureAsset& MenuOptionMini::backgroundPicture() const { return R::ImgOptionBackgroundMini; }
const PictureAsset& MenuOptionMicro::backgroundPicture() const { return R::ImgOptionBackgroundMicro; }

// Rows count from 0, so row 1 looks at slots 2 and 3. With one slot of a pair empty, init() leaves
// the title unmade, which is why place() and update() ask here before they touch it.
bool MenuOption::hasRowTitle(int row) const { return slots[2 * row] && slots[2 * row + 1]; }

void MenuOption::init() {
  SpriteBitmap::init();
  background.init();
  background.loadGraphic(backgroundPicture());
  show(mcToAdd, background);

  // The button receives the layer itself, so no show() follows for it. The callback is looked up
  // at the press, and an empty one makes the press do nothing.
  upgradeButton = std::make_unique<SpriteHighlightTextButton>(
      mainMC,
      [this] {
        if (upgradeCallback) upgradeCallback();
      },
      R::ImgButtonEmptyUpgrade, kButtonWidth, kButtonHeight, mcToAdd, R::ImgFontPressStart2PNoSpaceWhite, kCaptionCells,
      0, 0, kSmallGlyph, kSmallGlyphHeight);
  upgradeButton->init();
  upgradeButton->setTextScale(2, 2);
  upgradeButton->setText("UPGRADE");
  // Has to start enabled, because update() looks at the button's visibility no longer once it is
  // disabled.
  upgradeButton->setEnabled(true);

  if (building->icon.sprite && mcToAdd) mcToAdd->addChild(*building->icon.sprite);
  blackTitle(buildingText, buildingName, 2);
  show(mcToAdd, buildingText);
  for (SpriteSheetText* price : {&textFood, &textWood, &textMineral}) {
    text(*price, kPriceCells, kSmallGlyph, kSmallGlyphHeight, SpriteSheetText::ALIGN_RIGHT, 1);
    show(mcToAdd, *price);
  }
  resourcesSprite.init();
  resourcesSprite.loadGraphic(R::ImgResourcesUpgrade);
  show(mcToAdd, resourcesSprite);
  SpriteSheetText* titles[] = {&upgrade1Title, &upgrade2Title};
  const std::string* titleStrings[] = {&upgrade1TitleString, &upgrade2TitleString};
  for (int row = 0; row < 2; ++row) {
    if (!hasRowTitle(row)) continue;
    blackTitle(*titles[row], *titleStrings[row], 1);
    show(mcToAdd, *titles[row]);
  }
  for (auto& slot : slots) {
    if (!slot) continue;
    slot->frame.init();
    slot->frame.loadGraphic(R::ImgUpgradeFrame);
    show(mcToAdd, slot->frame);
    // The line's own picture goes between its frame and its price. Its sprite must exist by now,
    // so the castle has to initialise its upgrade lines before the panel.
    if (mcToAdd) mcToAdd->addChild(*slot->upgrade->sprite);
    text(slot->text, kPriceCells, kSmallGlyph, kSmallGlyphHeight, SpriteSheetText::ALIGN_RIGHT, 2);
    show(mcToAdd, slot->text);
    slot->resource.init();
    slot->resource.loadGraphic(R::ImgResourcesIcon, 0, 0, kResourceIconSize, kResourceIconHeight);
    show(mcToAdd, slot->resource);
    // The resource's number doubles as the frame index in the icon sheet.
    slot->resource.setFrame(static_cast<int>(slot->upgrade->resource), true);
    slot->text.setText(std::to_string(priceOf(*slot->upgrade)), SpriteSheetText::ALIGN_RIGHT);
  }
  // place() returns at once until this is set, so setX() and setY() may be called while the pieces
  // do not exist yet. The call below then lays everything out for the first time.
  made_ = true;
  place();
}

double MenuOption::width() const { return background.width(); }
double MenuOption::height() const { return background.height(); }

// The panel's own container holds nothing; it only keeps the position.
void MenuOption::setX(double value) {
  SpriteBitmap::setX(value);
  place();
}

void MenuOption::setY(double value) {
  SpriteBitmap::setY(value);
  place();
}

void MenuOption::place() {
  if (!made_) return;
  // Positions are worked out from the corner on each call, not moved by a difference, so repeated
  // calls do not add up. The width is that of the loaded background, which keeps the centred
  // pieces centred on a variant of another size.
  const double x = this->x(), y = this->y(), w = background.width();
  background.setX(x);
  background.setY(y);
  buildingText.setX(x + w / 2 - buildingText.width() / 2);
  buildingText.setY(y + 9);
  SpriteBitmap& icon = building->icon;
  icon.setX(x + w / 2 - 5);
  // Icon and button hang in a chain below the name, 35 pixels under its lower edge and 55 under
  // the icon's top, so a taller name pushes both down.
  icon.setY(buildingText.y() + buildingText.height() + 35);
  upgradeButton->setX(x + w / 2 - upgradeButton->width() / 2);
  upgradeButton->setY(icon.y() + 55);
  textFood.setX(x + 46);
  textWood.setX(x + 104);
  textMineral.setX(x + 158);
  for (SpriteSheetText* price : {&textFood, &textWood, &textMineral}) price->setY(y + 169);
  resourcesSprite.setX(x + 21);
  resourcesSprite.setY(y + 160);
  SpriteSheetText* titles[] = {&upgrade1Title, &upgrade2Title};
  for (int row = 0; row < 2; ++row) {
    if (!hasRowTitle(row)) continue;
    titles[row]->setX(x + kRowTitleX);
    titles[row]->setY(y + kRowTitleY[row]);
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Slot* slot = slots[i].get();
    if (!slot) continue;
    // With the panel at (100, 50), slot 3 has its frame at (207, 376), its upgrade line at (216,
    // 383) and its price at (236, 452).
    const double fx = x + kSlotX[i], fy = y + kSlotY[i];
    slot->frame.setX(fx);
    slot->frame.setY(fy);
    slot->upgrade->setX(fx + frameOffsetX);
    slot->upgrade->setY(fy + frameOffsetY);
    slot->resource.setX(fx + upgradeResourceOffsetX);
    slot->resource.setY(fy + upgradeResourceOffsetY);
    slot->text.setX(fx + upgradeTextOffsetX);
    slot->text.setY(fy + upgradeTextOffsetY);
  }
  // Comes last, because a variant overwrites positions set above.
  relayout();
}

// Prices and resource picture both move up by 57 pixels (169 to 112, 160 to 103), so they stay
// aligned with each other; their x stays as place() set it.
void MenuOptionMicro::relayout() {
  const double x = MenuOption::background.x(), y = MenuOption::background.y();
  building->icon.setX(x + 32);
  building->icon.setY(y + 94);
  upgradeButton->setX(x + 65);
  upgradeButton->setY(y + 50);
  for (SpriteSheetText* price : {&textFood, &textWood, &textMineral}) price->setY(y + 112);
  resourcesSprite.setY(y + 103);
}

void MenuOption::showPrice(SpriteSheetText& box, int price, int stock) {
  box.setText(std::to_string(price), SpriteSheetText::ALIGN_RIGHT);
  // A stock equal to the price covers it: at a price of 50, a stock of 50 shows white and 49 grey.
  box.setColor(stock < price ? colorRed : colorWhite);
}

// With rows counted from 0, level 1 shows row 0 alone (1 > 0, but not 1 > 1) and level 2 shows
// both.
bool MenuOption::rowShown(int row) const { return building->currentUpgrade() > row; }

void MenuOption::update() {
  background.update();
  upgradeButton->update();
  for (SpriteSheetText* price : {&textFood, &textWood, &textMineral}) price->update();

  const int level = building->currentUpgrade();
  upgradeButton->setText(level == 0 ? "BUILD" : "UPGRADE");

  // Without a blue castle the stock counts as 0, which turns any price above 0 grey.
  const CastleBase* stock = Defines::blueCastle;
  // The top level is one below upgradeLimit(): with a limit of 4, levels 0 to 2 show prices and
  // level 3 shows MAX.
  if (level < building->upgradeLimit() - 1) {
    textFood.setVisible(true);
    textMineral.setVisible(true);
    resourcesSprite.setVisible(true);
    showPrice(textFood, building->currentFoodRequirement(), stock ? stock->food : 0);
    showPrice(textWood, building->currentWoodRequirement(), stock ? stock->wood : 0);
    showPrice(textMineral, building->currentMineralRequirement(), stock ? stock->mineral : 0);
  } else {
    textFood.setVisible(false);
    textMineral.setVisible(false);
    resourcesSprite.setVisible(false);
    // The middle box carries MAX alone. It is not hidden in either branch, so the branch above
    // need not show it again.
    textWood.setText("MAX", SpriteSheetText::ALIGN_RIGHT);
    textWood.setColor(colorRed);
  }

  // Once hidden at the top level, nothing shows the button again.
  if (upgradeButton->enabled()) {
    const bool open = !building->isFullUpgraded();
    upgradeButton->setEnabled(open);
    upgradeButton->setVisible(open);
  }

  SpriteSheetText* titles[] = {&upgrade1Title, &upgrade2Title};
  for (int row = 0; row < 2; ++row) {
    if (hasRowTitle(row)) titles[row]->setVisible(rowShown(row));
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Slot* slot = slots[i].get();
    if (!slot) continue;
    Upgrade& upgrade = *slot->upgrade;
    const bool shown = rowShown(static_cast<int>(i / 2));
    // The resource icon is left out of this list because it also depends on the line's level. The
    // casts give the list a single element type.
    for (SpriteBitmap* piece :
         {static_cast<SpriteBitmap*>(&upgrade), &slot->frame, static_cast<SpriteBitmap*>(&slot->text)}) {
      piece->setVisible(shown);
    }
    // The castle listens for presses on the upgrade lines' sprites, so a hidden line is closed to
    // the mouse as well.
    upgrade.sprite->setMouseEnabled(shown);
    upgrade.sprite->setMouseChildren(shown);
    const bool belowTop = upgrade.currentUpgrade() < upgrade.upgradeLimit() - 1;
    slot->resource.setVisible(shown && belowTop);
    // A hidden row keeps its old text; the pass that shows it again also rewrites it.
    if (!shown) continue;
    if (belowTop) {
      slot->resource.setFrame(static_cast<int>(upgrade.resource));
      showPrice(slot->text, priceOf(upgrade), stock ? stockOf(*stock, upgrade.resource) : 0);
    } else {
      slot->text.setText("MAX", SpriteSheetText::ALIGN_RIGHT);
      slot->text.setColor(colorRed);
    }
  }
}

void MenuOption::destroy() {
  for (auto& slot : slots) {
    if (!slot) continue;
    slot->frame.destroy();
    slot->text.destroy();
    slot->resource.destroy();
    slot->upgrade = nullptr;
  }
  // Made in init(), so it is still null if the panel was never initialised.
  if (upgradeButton) upgradeButton->destroy();
  for (SpriteBitmap* piece :
       {&background, static_cast<SpriteBitmap*>(&buildingText), static_cast<SpriteBitmap*>(&textFood),
        static_cast<SpriteBitmap*>(&textWood), static_cast<SpriteBitmap*>(&textMineral), &resourcesSprite,
        static_cast<SpriteBitmap*>(&upgrade1Title), static_cast<SpriteBitmap*>(&upgrade2Title)}) {
    piece->destroy();
  }
  building = nullptr;
  upgradeCallback = nullptr;
  SpriteBitmap::destroy();
}
