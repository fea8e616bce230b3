/*
 * Gives the castle's main building its level tables and its side's colour layer. The tables are
 * pointers into the definition, not copies, so the definition must outlive their use. destroy()
 * clears them, after which the current...() getters must not be called.
 */
#include "Buildings/CastleBuilding.h"

#include "Engine/BitmapCache.h"

CastleBuilding::CastleBuilding(platform::Container* mainMC, const CastleBuildingDefinition& definition,
                               const platform::ColorTransform& color)
    : Building(mainMC, definition),
      populationLimit(&definition.populationLimit),
      hp(&definition.hp),
      manaRegen(&definition.manaRegen),
      manaTick(&definition.manaTick),
      manaLimit(&definition.manaLimit),
      color(color) {}

void CastleBuilding::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth,
                                 int frameHeight) {
  Building::loadGraphic(image, offsetX, offsetY, frameWidth, frameHeight);
  loadBitmapColor(ResourcePool::ImgCastilloColor, color);
}

void CastleBuilding::loadBitmapColor(const PictureAsset& sheet, const platform::ColorTransform& tint) {
  // The member shares ownership of the tinted sheet, which keeps the pixels alive while the colour
  // layer is in use.
  spriteSheetColor = MovieClipUtils::addBitmap(sheet, tint);
  setColorLayer(spriteSheetColor);
}

void CastleBuilding::destroy() {
  populationLimit = hp = manaRegen = manaLimit = nullptr;
  manaTick = nullptr;
  spriteSheetColor.reset();
  Building::destroy();
}
