#include "Engine/AssetArchive.h"

#include <map>
#include <string>

#include "Platform/Services.h"

namespace assets {
namespace {

platform::Archive& current() {
  static platform::Archive archive;
  return archive;
}

// The keys are views, so asset names must outlive the cache.
std::map<std::string_view, std::shared_ptr<const platform::PixelBuffer>>& decoded() {
  static std::map<std::string_view, std::shared_ptr<const platform::PixelBuffer>> pictures;
  return pictures;
}

}  // namespace

void open(std::span<const std::byte> bytes) {
  current() = platform::Archive(bytes);
  decoded().clear();
  if (!current().ok()) platform::log("the asset archive is damaged; some pictures and sounds are missing");
}

const platform::Archive& archive() { return current(); }

std::optional<std::span<const std::byte>> bytesOf(std::string_view path) { return current().find(path); }

std::shared_ptr<const platform::PixelBuffer> picture(const PictureAsset& asset) {
  auto& cache = decoded();
  if (const auto it = cache.find(asset.name); it != cache.end()) return it->second;
  std::shared_ptr<const platform::PixelBuffer> result;
  if (const auto bytes = bytesOf(asset.path)) {
    if (auto image = platform::PixelBuffer::decodePng(*bytes)) {
      result = std::make_shared<const platform::PixelBuffer>(std::move(*image));
    }
  }
  if (!result) {
    platform::log("missing picture " + std::string(asset.name));
    // Magenta, the size the code expects, so the gap shows and nothing crashes.
    result =
        std::make_shared<const platform::PixelBuffer>(asset.frameWidth * asset.frames, asset.frameHeight, 0xFFFF00FF);
  }
  cache.emplace(asset.name, result);
  return result;
}

}  // namespace assets
