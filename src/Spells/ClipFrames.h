#pragma once
// What every spell clip needs before it plays: runs of frame indices for its
// animations, and the clip itself on the spells layer, hidden and deaf to the
// mouse (spell clips cover the whole stage and must never take a click).
#include <vector>

#include "Engine/ResourcePool.h"
#include "Platform/Display.h"

class CustomMovieClip;

namespace spells {

// The indices from `first` to `last`, both included, `times` over.
std::vector<int> frameRun(int first, int last, int times = 1);

// Loads the clip into `player` at (0, 0) and puts it, hidden, on the layer.
void loadClip(CustomMovieClip& player, const ClipAsset& asset, platform::Container& layer);

}  // namespace spells
