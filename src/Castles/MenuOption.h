#pragma once
// One building's panel in the build menu: its name, a picture of its next
// level, the BUILD/UPGRADE button, the next level's price (grey where the stock
// does not cover it, MAX at the top level) and, for a unit building, up to two
// rows of two upgrade lines with their prices. The first row shows from the
// building's level 1 on, the second from level 2.
//
// The panel only shows: its pieces lie on the menu's strip, its own container
// holds nothing, and the castle handles the clicks. The building, its icon and
// the upgrade lines belong to the castle.
//
// MenuOptionMini (the castle and the resource buildings) and MenuOptionMicro
// (the turrets) differ from the full panel only in background and layout.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "Platform/Color.h"

class Building;
class Upgrade;

class MenuOption : public SpriteBitmap {
 public:
  struct Slot {
    Upgrade* upgrade = nullptr;
    SpriteBitmap frame;
    SpriteSheetText text;
    SpriteBitmap resource;
    explicit Slot(platform::Container* mainMC) : frame(mainMC), text(mainMC), resource(mainMC) {}
  };

  MenuOption(platform::Container* mainMC, platform::Container* mcToAdd, Building& building, std::string buildingName,
             std::function<void()> upgradeCallback, unsigned buildingID, std::string upgrade1TitleString = "",
             Upgrade* upgrade1 = nullptr, Upgrade* upgrade2 = nullptr, std::string upgrade2TitleString = "",
             Upgrade* upgrade3 = nullptr, Upgrade* upgrade4 = nullptr);
  ~MenuOption() override;

  // Makes the pieces and puts them on the strip in drawing order.
  void init() override;
  // The refresh, once a frame while the menu is open; it sees the button's
  // enabled state of the previous frame.
  void update() override;
  void destroy() override;

  void setX(double value) override;
  void setY(double value) override;
  // The background's size.
  double width() const override;
  double height() const override;

  std::string buildingName;
  Building* building;
  std::function<void()> upgradeCallback;
  unsigned buildingID;
  std::string upgrade1TitleString, upgrade2TitleString;
  platform::Container* mcToAdd;
  std::unique_ptr<SpriteHighlightTextButton> upgradeButton;

 protected:
  virtual const PictureAsset& backgroundPicture() const;
  // Moves the pieces that the variant places elsewhere.
  virtual void relayout() {}

  SpriteBitmap background;
  SpriteSheetText buildingText;
  SpriteSheetText textFood, textWood, textMineral;
  SpriteBitmap resourcesSprite;
  SpriteSheetText upgrade1Title, upgrade2Title;
  std::array<std::unique_ptr<Slot>, 4> slots;

 private:
  void place();
  void showPrice(SpriteSheetText& text, int price, int stock);
  // Slots 0 and 1 form row 1, slots 2 and 3 row 2.
  bool rowShown(int row) const;
  bool hasRowTitle(int row) const;

  bool made_ = false;
};

class MenuOptionMini : public MenuOption {
 public:
  MenuOptionMini(platform::Container* mainMC, platform::Container* mcToAdd, Building& building,
                 std::string buildingName, std::function<void()> upgradeCallback, unsigned buildingID)
      : MenuOption(mainMC, mcToAdd, building, std::move(buildingName), std::move(upgradeCallback), buildingID) {}

 protected:
  const PictureAsset& backgroundPicture() const override;
};

class MenuOptionMicro : public MenuOption {
 public:
  MenuOptionMicro(platform::Container* mainMC, platform::Container* mcToAdd, Building& building,
                  std::string buildingName, std::function<void()> upgradeCallback, unsigned buildingID)
      : MenuOption(mainMC, mcToAdd, building, std::move(buildingName), std::move(upgradeCallback), buildingID) {}

 protected:
  const PictureAsset& backgroundPicture() const override;
  void relayout() override;
};
