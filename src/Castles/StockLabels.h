#pragma once
// The player's stock and population as four right-aligned readings in small
// white digits: on the battle's status frame and on the build menu's status
// bar. A stock reading has three cells, so a stock past 999 (one yield can lift
// it for a tick) shows as 999; the stock itself keeps its value.
#include "Engine/SpriteSheetText.h"

class StockLabels {
 public:
  // Where each reading stands from the bar's corner, and the population's width.
  struct Layout {
    double foodX, woodX, mineralX, populationX, y;
    int populationCells;
  };

  explicit StockLabels(platform::Container* mainMC);
  StockLabels(const StockLabels&) = delete;
  StockLabels& operator=(const StockLabels&) = delete;

  // The readings, "0" and "0/0", on `layer` at the bar's corner (x, y).
  void create(const Layout& layout, double x, double y, platform::Container* layer);
  void show(int food, int wood, int mineral, int population, int populationLimit);
  void destroy();

  SpriteSheetText foodLabel, woodLabel, mineralLabel, populationLabel;
};
