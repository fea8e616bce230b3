/*
 * Builds and refreshes the four readings of a status bar. create() comes first, since it loads the
 * font and places each text; show() then only replaces the strings, and destroy() releases all
 * four.
 */
#include "Castles/StockLabels.h"

#include <algorithm>
#include <string>

#include "Castles/Castle.h"

namespace {
constexpr int kStockCells = 3;
constexpr int kGlyphWidth = 7, kGlyphHeight = 8;

// Only the upper end is bounded: a fourth digit would not fit the three cells, while a stock at or
// below the cap is written as it is.
std::string shown(int stock) { return std::to_string(std::min(stock, Castle::MAX_STOCK)); }
}  // namespace

StockLabels::StockLabels(platform::Container* mainMC)
    : foodLabel(mainMC), woodLabel(mainMC), mineralLabel(mainMC), populationLabel(mainMC) {}

void StockLabels::create(const Layout& layout, double x, double y, platform::Container* layer) {
  // Holds a reference, so the loop below sets up the member labels themselves.
  struct Reading {
    SpriteSheetText& text;
    int cells;
    double dx;
    const char* first;
  };
  const Reading readings[] = {{foodLabel, kStockCells, layout.foodX, "0"},
                              {woodLabel, kStockCells, layout.woodX, "0"},
                              {mineralLabel, kStockCells, layout.mineralX, "0"},
                              {populationLabel, layout.populationCells, layout.populationX, "0/0"}};
  for (const Reading& r : readings) {
    r.text.init();
    r.text.loadGraphicText(ResourcePool::ImgFontPressStart2PNoSpaceWhite, r.cells, SpriteSheetText::ALIGN_RIGHT, 0, 0,
                           kGlyphWidth, kGlyphHeight);
    r.text.setText(r.first, SpriteSheetText::ALIGN_RIGHT);
    r.text.setX(x + r.dx);
    r.text.setY(y + layout.y);
    // Without a layer the readings are still loaded and placed, but not attached here.
    if (layer) layer->addChild(*r.text.sprite);
  }
}

void StockLabels::show(int food, int wood, int mineral, int population, int populationLimit) {
  foodLabel.setText(shown(food), SpriteSheetText::ALIGN_RIGHT);
  woodLabel.setText(shown(wood), SpriteSheetText::ALIGN_RIGHT);
  mineralLabel.setText(shown(mineral), SpriteSheetText::ALIGN_RIGHT);
  // The population is not capped: "12/40" takes five cells, so the layout's populationCells must
  // cover the widest pair.
  populationLabel.setText(std::to_string(population) + "/" + std::to_string(populationLimit),
                          SpriteSheetText::ALIGN_RIGHT);
}

void StockLabels::destroy() {
  for (SpriteSheetText* label : {&foodLabel, &woodLabel, &mineralLabel, &populationLabel}) label->destroy();
}
