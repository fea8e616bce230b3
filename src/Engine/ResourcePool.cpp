/*
 * Builds three compile-time lists of asset addresses by including AssetCatalog.inc once per list,
 * with the macro of the wanted kind giving an address and the other two giving nothing. The
 * accessors hand out spans over these static arrays.
 */
#include "Engine/ResourcePool.h"

namespace {

#define VORNHOLM_PICTURE(id, ...) &ResourcePool::id,
#define VORNHOLM_SOUND(id, ...)
#define VORNHOLM_CLIP(id, ...)
constexpr const PictureAsset* kPictures[] = {
#include "AssetCatalog.inc"
};
#undef VORNHOLM_PICTURE
#undef VORNHOLM_SOUND
// VORNHOLM_CLIP is still empty from the first pass, so only two macros change here.
#define VORNHOLM_PICTURE(id, ...)
#define VORNHOLM_SOUND(id, ...) &ResourcePool::id,
constexpr const SoundAsset* kSounds[] = {
#include "AssetCatalog.inc"
};
#undef VORNHOLM_SOUND
#undef VORNHOLM_CLIP
#define VORNHOLM_SOUND(id, ...)
#define VORNHOLM_CLIP(id, ...) &ResourcePool::id,
constexpr const ClipAsset* kClips[] = {
#include "AssetCatalog.inc"
};
#undef VORNHOLM_PICTURE
#undef VORNHOLM_SOUND
#undef VORNHOLM_CLIP

}  // namespace

std::span<const PictureAsset* const> ResourcePool::pictures() { return kPictures; }
std::span<const SoundAsset* const> ResourcePool::sounds() { return kSounds; }
std::span<const ClipAsset* const> ResourcePool::clips() { return kClips; }
