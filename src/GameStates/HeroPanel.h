#pragma once
// One hero panel of the campaign map: the hero's name above the portrait, and to
// its right two spell rows, the normal spell level with the portrait's top and
// the power spell below it, each a small spell picture with the spell's name and
// an information button lying over the row.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightButton.h"

class HeroPanel {
 public:
  struct Layout {
    double portraitX, portraitY;
    double nameX, nameY;
    int nameCells;
    double spellX;  // left edge of the spell pictures
  };
  struct SpellRow {
    std::unique_ptr<SpriteBitmap> picture;
    std::unique_ptr<SpriteSheetText> name;
    std::unique_ptr<SpriteHighlightButton> info;
  };

  // Adds, bottom to top, the name, the two rows and the portrait, all empty.
  // An information button calls `info` with its row, 0 or 1.
  HeroPanel(platform::Container* mainMC, platform::Container* layer, const Layout& layout,
            std::function<void(int row)> info);

  void setPortrait(const PictureAsset& portrait);
  void setSpellPictures(const PictureAsset& normal, const PictureAsset& power);
  void setNames(std::string_view hero, std::string_view normal, std::string_view power);
  // The two information buttons are shown and enabled, or hidden and disabled.
  void enableInfo(bool enabled);
  void update();
  void destroy();

  std::unique_ptr<SpriteSheetText> name;
  std::array<SpellRow, 2> spells;
  std::unique_ptr<SpriteBitmap> portrait;
};
