/*
 * Turns clip files from the archive into shared clip data. The picture table is read first and
 * supplies the resolver through which a clip finds its pictures. loadClip reports faults to its
 * caller, whereas clip() logs them, substitutes an empty clip and caches the result.
 */
#include "Engine/ClipAssets.h"

#include <map>
#include <string>

#include "Engine/AssetArchive.h"
#include "Platform/ClipPictures.h"
#include "Platform/Services.h"

namespace assets {
namespace {

constexpr std::string_view kTablePath = "clips/parts.json";

std::span<const std::byte> text(const std::string& s) {
  return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

// The picture table, read once: pictures decoded for one clip serve every other.
const platform::PictureTable& pictures() {
  // Runs on the first clip request and keeps its result, even a failed one, so the archive must be
  // open by then. A null resolver marks the failure.
  static const platform::PictureTable table = [] {
    const auto bytes = bytesOf(kTablePath);
    if (!bytes) return platform::PictureTable{nullptr, std::string(kTablePath) + ": missing"};
    platform::PictureTable read = platform::readPictureTable(*bytes, [](std::string_view path) {
      std::shared_ptr<const platform::PixelBuffer> picture;
      if (const auto png = bytesOf("clips/" + std::string(path))) {
        if (auto decoded = platform::PixelBuffer::decodePng(*png)) {
          picture = std::make_shared<const platform::PixelBuffer>(std::move(*decoded));
        }
      }
      return picture;
    });
    if (!read.resolver) read.error = std::string(kTablePath) + ": " + read.error;
    return read;
  }();
  return table;
}

}  // namespace

platform::ClipParseResult loadClip(const ClipAsset& asset) {
  const std::string file(asset.path);
  const platform::PictureTable& table = pictures();
  if (!table.resolver) return {nullptr, table.error};
  const auto bytes = bytesOf(asset.path);
  if (!bytes) return {nullptr, file + ": missing"};
  platform::ClipParseResult result = platform::parseClip(*bytes, table.resolver);
  if (!result.data) result.error = file + ": " + result.error;
  return result;
}

std::shared_ptr<const platform::ClipData> clip(const ClipAsset& asset) {
  static std::map<std::string_view, std::shared_ptr<const platform::ClipData>> parsed;
  if (const auto found = parsed.find(asset.name); found != parsed.end()) return found->second;
  platform::ClipParseResult result = loadClip(asset);
  if (!result.data) {
    platform::log(result.error);
    const std::string empty = R"({"frames": )" + std::to_string(asset.frames) + R"(, "layers": []})";
    result = platform::parseClip(text(empty), nullptr);
  }
  return parsed.emplace(asset.name, std::move(result.data)).first->second;
}

}  // namespace assets
