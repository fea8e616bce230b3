#pragma once
// One of a castle's leveled structures: its level, the prices of the next one,
// one picture per level on the battlefield, and the build menu's icon, which
// previews the next level. Level 0 is not built; the castle starts at 1.
#include "LevelDatas/Definitions/BuildingDefinition.h"
#include "Units/LeveledSprite.h"

class Building : public LeveledSprite {
 public:
  Building(platform::Container* mainMC, const BuildingDefinition& definition);

  // The menu icon's sheet, laid out as the battlefield sheet. After loadGraphic().
  void loadGraphicIcon(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                       int frameHeight = 0);
  // Moves the icon on to the level after `level`, unless it already shows the last.
  void setIconFrame(int level);
  void update() override;
  void destroy() override;

  SpriteBitmap icon;  // the build menu puts it in a panel; it takes no mouse input

 protected:
  void levelShown(int level) override { setIconFrame(level); }
};
