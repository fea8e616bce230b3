#pragma once
// The small makers that every screen needs: a still picture, a bitmap-font text
// box and a hover button, each started, placed at its top-left corner and put on
// top of a layer.
#include <functional>
#include <memory>

#include "Engine/ResourcePool.h"
#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightButton.h"

// The whole picture (or its frame 0, with a frame size) at (x, y).
std::unique_ptr<SpriteBitmap> makePicture(platform::Container* layer, const PictureAsset& asset, double x, double y,
                                          int frameWidth = 0, int frameHeight = 0);

// An empty box of `cells` glyphs of the font by `rows` rows (one pixel between
// rows, before scaling), drawn at `scale`.
std::unique_ptr<SpriteSheetText> makeTextBox(platform::Container* layer, const PictureAsset& font, int cells,
                                             double scale, double x, double y, int rows = 1);

// An enabled hover button cut from the asset's strip of `frameWidth` x `frameHeight` frames, at (x, y).
std::unique_ptr<SpriteHighlightButton> makeButton(platform::Container* mainMC, platform::Container* layer,
                                                  const PictureAsset& asset, int frameWidth, int frameHeight, double x,
                                                  double y, std::function<void()> action);
