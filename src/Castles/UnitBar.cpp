/*
 * Lays the training buttons side by side on one strip and scrolls that strip behind a fixed mask.
 * Adding a button extends the scroll range, and the arrow handlers move the strip by one increment
 * within it. Both the button count and the strip's x decide how the arrows look, so applyArrowRule
 * has to run after a change to either.
 */
#include "Castles/UnitBar.h"

#include "Engine/Defines.h"

namespace {

using R = ResourcePool;

constexpr int kArrowWidth = 32, kArrowHeight = 44;
constexpr double kArrowMargin = 3, kArrowY = 430;
constexpr int kButtonWidth = 118, kButtonHeight = 53;
constexpr double kButtonY = 425;
constexpr double kCooldownWindow = 46;  // the bottom 7 pixels are never covered
constexpr int kWindowWidth = 712, kWindowHeight = 52;

}  // namespace

UnitBar::UnitBar(platform::Container* mainMC, platform::Container* layer)
    : unitMask(mainMC),
      unitLeftArrow(
          mainMC, [this] { unitLeftArrowButtonHandler(); }, R::ImgUILeftArrow, kArrowWidth, kArrowHeight),
      unitRightArrow(
          mainMC, [this] { unitRightArrowButtonHandler(); }, R::ImgUIRightArrow, kArrowWidth, kArrowHeight),
      mainMC_(mainMC) {
  if (layer) layer->addChild(unitMasked);
  unitLeftArrow.init();
  unitLeftArrow.setX(kArrowMargin);
  unitLeftArrow.setY(kArrowY);
  unitRightArrow.init();
  unitRightArrow.setX(Defines::stageWidth - kArrowWidth - kArrowMargin);
  unitRightArrow.setY(kArrowY);
  if (layer) {
    layer->addChild(*unitLeftArrow.sprite);
    layer->addChild(*unitRightArrow.sprite);
  }
  applyArrowRule();
}

void UnitBar::addWindow() {
  unitMask.init();
  unitMask.createBitmap(kWindowWidth, kWindowHeight, 0x000000, 0, 0, false);
  unitMask.setX(UNIT_BUTTONS_POSITION);
  unitMask.setY(kButtonY);
  unitMasked.setMask(unitMask.sprite.get());
  applyArrowRule();
}

UnitCooldownButton& UnitBar::addUnitButton(std::uint32_t unitID, const PictureAsset& picture, double cooldown,
                                           std::function<void()> train) {
  auto button =
      std::make_unique<UnitCooldownButton>(mainMC_, std::move(train), picture, R::ImgCooldownUnit, kButtonWidth,
                                           kButtonHeight, cooldown, kCooldownWindow, &unitMasked, unitID);
  button->init();
  // With a button 118 wide the pitch is 119, equal to unitScrollingIncrement, so a scroll step
  // moves the strip by exactly one button. The third button lands at 45 + 2 * 119 = 283.
  const double pitch = (unitButtons.empty() ? button->width() : unitButtons.front()->width()) + UNIT_BUTTON_SPACE;
  button->setX(UNIT_BUTTONS_POSITION + pitch * static_cast<double>(unitButtons.size()));
  button->setY(kButtonY);
  // The list gets a plain pointer while unitButtons keeps ownership. It has to be taken before the
  // move below, which empties `button`.
  if (Defines::entitiesGame) Defines::entitiesGame->push_back(button.get());
  unitButtons.push_back(std::move(button));
  const int count = static_cast<int>(unitButtons.size());
  // Six buttons give a limit of 0 and eight give -119 * 2 = -238, where the last six fill the
  // window.
  if (count >= VISIBLE_BUTTONS)
    UNIT_MENU_RIGHT_LIMIT = -static_cast<int>(unitScrollingIncrement) * (count - VISIBLE_BUTTONS);
  applyArrowRule();
  return *unitButtons.back();
}

// The arrows show from six buttons on but work only beyond six. With seven, the strip at 0 enables
// the right arrow alone, and at -119 the left one alone.
void UnitBar::applyArrowRule() {
  const int count = static_cast<int>(unitButtons.size());
  unitLeftArrow.setVisible(count >= VISIBLE_BUTTONS);
  unitRightArrow.setVisible(count >= VISIBLE_BUTTONS);
  unitLeftArrow.setEnabled(count > VISIBLE_BUTTONS && unitMasked.x() < 0);
  unitRightArrow.setEnabled(count > VISIBLE_BUTTONS && unitMasked.x() > UNIT_MENU_RIGHT_LIMIT);
}

void UnitBar::unitLeftArrowButtonHandler() {
  // The target is tested before moving, so the strip never passes its start: from -119 it may go
  // to 0, and from 0 it stays.
  if (static_cast<int>(unitButtons.size()) <= VISIBLE_BUTTONS || unitMasked.x() + unitScrollingIncrement > 0) return;
  unitMasked.setX(static_cast<float>(unitMasked.x() + unitScrollingIncrement));
  applyArrowRule();
}

void UnitBar::unitRightArrowButtonHandler() {
  if (static_cast<int>(unitButtons.size()) <= VISIBLE_BUTTONS ||
      unitMasked.x() - unitScrollingIncrement < UNIT_MENU_RIGHT_LIMIT) {
    return;
  }
  unitMasked.setX(static_cast<float>(unitMasked.x() - unitScrollingIncrement));
  applyArrowRule();
}

void UnitBar::update() {
  unitLeftArrow.update();
  unitRightArrow.update();
}

void UnitBar::disableClicks(bool value) {
  for (auto& button : unitButtons) {
    if (button->sprite) button->sprite->setMouseEnabled(!value);
  }
}

// The buttons are destroyed but stay in unitButtons, so pointers to them held elsewhere remain
// valid until the bar itself goes.
void UnitBar::destroy() {
  unitLeftArrow.destroy();
  unitRightArrow.destroy();
  unitMask.destroy();
  for (auto& button : unitButtons) button->destroy();  // the battle screen may have done so already
  Defines::cleanMovieClip(&unitMasked);
}
