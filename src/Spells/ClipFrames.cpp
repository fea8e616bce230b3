/*
 * Builds the frame lists that animations are registered with, and puts a loaded clip on a layer
 * for its owner to reveal.
 */
#include "Spells/ClipFrames.h"

#include "Engine/ClipAssets.h"
#include "Engine/CustomMovieClip.h"

namespace spells {

std::vector<int> frameRun(int first, int last, int times) {
  std::vector<int> frames;
  for (int pass = 0; pass < times; ++pass) {
    // Repeats the whole run: frameRun(3, 5, 2) gives 3 4 5 3 4 5, and a last below first gives
    // nothing.
    for (int index = first; index <= last; ++index) frames.push_back(index);
  }
  return frames;
}

void loadClip(CustomMovieClip& player, const ClipAsset& asset, platform::Container& layer) {
  player.loadGraphic(assets::clip(asset));
  layer.addChild(*player.movieClip);
  player.movieClip->setMouseEnabled(false);
  player.movieClip->setMouseChildren(false);
  player.movieClip->setVisible(false);
}

}  // namespace spells
