/*
 * Counts update() calls and sums Tick::ftime until a full second has gathered, then rewrites one
 * line of text with the frame rate and the memory in use. Dashes stand in for the rate until the
 * first second is up.
 */
#include "Engine/StatsMeter.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Engine/ResourcePool.h"
#include "Engine/Tick.h"
#include "Platform/Memory.h"

namespace {

// In the sky right of the battle clock, clear of the HUD and the portraits.
constexpr double kX = 470, kY = 56;
constexpr double kAlpha = 0.7;
// "FPS 60 MEM 123.4MB" takes 18 cells; whatever passes 22 is cut off.
constexpr int kCells = 22;
constexpr int kGlyphWidth = 7, kGlyphHeight = 8;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

StatsMeter::StatsMeter(platform::Container& layer) : text(&layer) {
  text.init();
  text.loadGraphicText(ResourcePool::ImgFontPressStart2PNoSpaceWhite, kCells, SpriteSheetText::ALIGN_LEFT, 0, 0,
                       kGlyphWidth, kGlyphHeight);
  text.setX(kX);
  text.setY(kY);
  text.setAlpha(kAlpha);
  layer.addChild(*text.sprite);
  show("--");
}

StatsMeter::~StatsMeter() { text.destroy(); }

void StatsMeter::update() {
  elapsed_ += Tick::ftime;
  ++frames_;
  if (elapsed_ < 1) return;
  // Dividing by the time really gathered, not by 1, allows for a late last frame: 60 frames in 1.2
  // s show 50.
  show(std::to_string(std::lround(frames_ / elapsed_)).c_str());
  elapsed_ = 0;
  frames_ = 0;
}

void StatsMeter::show(const char* framesPerSecond) {
  char memory[32];
  std::snprintf(memory, sizeof memory, "%.1f", static_cast<double>(platform::memoryInUse()) / kBytesPerMegabyte);
  text.setText(std::string("FPS ") + framesPerSecond + " MEM " + memory + "MB");
}
