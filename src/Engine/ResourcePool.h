#pragma once
// The registry of the game's embedded assets. Each picture, sound and clip of the
// lists under assets/ is a named constant here, so that asking for one that does
// not exist does not compile. The registry only names assets: pictures are decoded
// on first use through the bitmap cache, sounds when the sound collection is made.
#include <span>
#include <string_view>

struct PictureAsset {
  std::string_view name;  // "ImgWarrior"
  std::string_view path;  // its member in the archive: "units/ImgWarrior.png"
  int frameWidth;
  int frameHeight;
  int frames;  // frames of the horizontal strip; the sheet is frameWidth * frames wide
};

struct SoundAsset {
  std::string_view name;
  std::string_view path;
  double seconds;  // the length it was made for
  double volume;   // the volume its players use
};

struct ClipAsset {
  std::string_view name;
  std::string_view path;
  int frames;
};

class ResourcePool {
 public:
#define VORNHOLM_PICTURE(id, file, w, h, n) static constexpr PictureAsset id{#id, file, w, h, n};
#define VORNHOLM_SOUND(id, file, seconds, volume) static constexpr SoundAsset id{#id, file, seconds, volume};
#define VORNHOLM_CLIP(id, file, n) static constexpr ClipAsset id{#id, file, n};
#include "AssetCatalog.inc"
#undef VORNHOLM_PICTURE
#undef VORNHOLM_SOUND
#undef VORNHOLM_CLIP

  // Every asset of a kind, in the order of its list.
  static std::span<const PictureAsset* const> pictures();
  static std::span<const SoundAsset* const> sounds();
  static std::span<const ClipAsset* const> clips();
};
