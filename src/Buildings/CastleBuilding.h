#pragma once
// The castle's main building. Its level sets the castle's population limit,
// hit points and mana; its picture is drawn over a layer in the side's colour.
#include "Buildings/Building.h"
#include "Platform/Color.h"

class CastleBuilding : public Building {
 public:
  CastleBuilding(platform::Container* mainMC, const CastleBuildingDefinition& definition,
                 const platform::ColorTransform& color);

  // The body's sheet, then the side's colour layer under it.
  void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                   int frameHeight = 0) override;
  // Draws this sheet, tinted, under the body from now on.
  void loadBitmapColor(const PictureAsset& sheet, const platform::ColorTransform& tint);
  void destroy() override;

  // The table entries at the current level.
  int currentPopulationLimit() const { return atLevel(populationLimit); }
  int currentHP() const { return atLevel(hp); }
  int currentManaLimit() const { return atLevel(manaLimit); }
  int currentManaIncrement() const { return atLevel(manaRegen); }
  double currentManaTick() const { return atLevel(manaTick); }

  const std::vector<int>* populationLimit;
  const std::vector<int>* hp;
  const std::vector<int>* manaRegen;
  const std::vector<double>* manaTick;  // seconds
  const std::vector<int>* manaLimit;
  platform::ColorTransform color;
  std::shared_ptr<const platform::PixelBuffer> spriteSheetColor;
};
