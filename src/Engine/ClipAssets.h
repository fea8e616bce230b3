#pragma once
// The game's clips in the asset archive: clips/NAME.json, drawing the pictures
// that clips/parts.json lists (clips/parts/NAME.png). A clip is parsed once,
// and every picture it names is decoded then, so its first showing never waits.
#include <memory>

#include "Engine/ResourcePool.h"
#include "Platform/Clip.h"

namespace assets {

// Parses the clip afresh; a fault names the file and the field: "clips/X.json: layers[3].x: ...".
platform::ClipParseResult loadClip(const ClipAsset& asset);

// The clip, parsed once and shared. One that is missing or malformed is logged
// and stands in as an empty clip of its listed length, so the game goes on.
std::shared_ptr<const platform::ClipData> clip(const ClipAsset& asset);

}  // namespace assets
