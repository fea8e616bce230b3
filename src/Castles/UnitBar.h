#pragma once
// The player's training bar: one button per unit kind the castle has unlocked,
// in the order they were unlocked, on a strip behind a fixed window six
// buttons wide, with two arrows that scroll it a button at a time once there
// are more than six. The buttons are battle objects: the battle screen updates
// them (not while the build menu is open) and releases them with the others.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Castles/CooldownButton.h"
#include "Engine/SpriteBitmap.h"
#include "GUI/SpriteHighlightButton.h"

class UnitBar {
 public:
  static constexpr int UNIT_BUTTON_SPACE = 1;
  static constexpr int UNIT_BUTTONS_POSITION = 45;  // x of the first button
  static constexpr int VISIBLE_BUTTONS = 6;

  // The strip, empty, and the arrows on `layer`.
  UnitBar(platform::Container* mainMC, platform::Container* layer);
  UnitBar(const UnitBar&) = delete;
  UnitBar& operator=(const UnitBar&) = delete;

  // The window over the strip; after the castle's set-up.
  void addWindow();
  // A button that trains the kind with `train` and then cools down for `cooldown` seconds.
  UnitCooldownButton& addUnitButton(std::uint32_t unitID, const PictureAsset& picture, double cooldown,
                                    std::function<void()> train);

  void unitLeftArrowButtonHandler();
  void unitRightArrowButtonHandler();
  // The arrows' looks, in battle mode.
  void update();
  // The buttons refuse (true) or take (false) the mouse; the arrows are not affected.
  void disableClicks(bool value);
  void destroy();

  platform::Container unitMasked;  // the strip holding the buttons
  SpriteBitmap unitMask;           // its window, fixed on the stage
  SpriteHighlightButton unitLeftArrow, unitRightArrow;
  std::vector<std::unique_ptr<UnitCooldownButton>> unitButtons;
  double unitScrollingIncrement = 119;
  int UNIT_MENU_RIGHT_LIMIT = 0;  // the lowest x the strip scrolls to

 private:
  void applyArrowRule();

  platform::Container* mainMC_;
};
