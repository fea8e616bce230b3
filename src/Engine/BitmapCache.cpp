/*
 * Builds each sheet, tinted sheet or plain rectangle on its first request and returns the same
 * shared copy afterwards. A tinted sheet is derived from the untinted one, which therefore enters
 * the cache as well.
 */
#include "Engine/BitmapCache.h"

#include <algorithm>
#include <string>

#include "Engine/AssetArchive.h"
#include "Engine/Defines.h"

namespace MovieClipUtils {
namespace {

std::string tintKey(std::string_view name, const platform::ColorTransform& t) {
  std::string key(name);
  for (const float part : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                           t.greenOffset, t.blueOffset, t.alphaOffset}) {
    key += ' ';
    key += std::to_string(part);
  }
  return key;
}

}  // namespace

bool checkBitmapCache(std::string_view key) { return Defines::bitmapCache.find(key) != Defines::bitmapCache.end(); }

std::shared_ptr<const platform::PixelBuffer> addBitmap(const PictureAsset& graphic,
                                                       const std::optional<platform::ColorTransform>& color) {
  auto& cache = Defines::bitmapCache;
  if (!color) {
    auto& sheet = cache[std::string(graphic.name)];
    if (!sheet) sheet = assets::picture(graphic);
    return sheet;
  }
  auto& tinted = cache[tintKey(graphic.name, *color)];
  if (!tinted) {
    // The inner call may insert the untinted sheet while `tinted` is still held, so the cache must
    // be a container whose references survive insertion, as std::map's do.
    tinted = std::make_shared<const platform::PixelBuffer>(addBitmap(graphic)->transformed(*color));
  }
  return tinted;
}

std::shared_ptr<const platform::PixelBuffer> createBitmap(int width, int height, std::uint32_t color,
                                                          bool transparent) {
  width = std::max(0, width);
  height = std::max(0, height);
  // Opaque 0x000000 becomes 0xFF000000 before the key is built, while a transparent request for 0
  // keeps the key 0.
  const std::uint32_t argb = transparent ? color : (color | 0xFF000000u);
  auto& plain = Defines::bitmapCache["createdBitmap " + std::to_string(width) + " " + std::to_string(height) + " " +
                                     std::to_string(argb)];
  if (!plain) plain = std::make_shared<const platform::PixelBuffer>(width, height, argb);
  return plain;
}

}  // namespace MovieClipUtils
