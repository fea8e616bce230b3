// Every asset that the registry names ships in the archive the program carries,
// and every picture is the strip its list promises: a sheet drawn at the wrong
// size would cut frames apart at the wrong places without any other sign.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string_view>

#include "Engine/ClipAssets.h"
#include "Engine/ResourcePool.h"
#include "Platform/Archive.h"
#include "Platform/ClipCheck.h"
#include "Platform/Pixels.h"

namespace {

const platform::Archive& archive() {
  static const platform::Archive carried(platform::embeddedArchiveBytes());
  return carried;
}

// The asset's file in the archive; a missing one fails the test, named.
template <class Asset>
std::optional<std::span<const std::byte>> member(const Asset& asset) {
  auto bytes = archive().find(asset.path);
  if (!bytes) ADD_FAILURE() << asset.name << ": " << asset.path << " is not in the archive";
  return bytes;
}

std::string_view text(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(AssetFiles, ArchiveIsWhole) {
  EXPECT_TRUE(archive().ok());
  EXPECT_FALSE(ResourcePool::pictures().empty());
  EXPECT_FALSE(ResourcePool::sounds().empty());
}

TEST(AssetFiles, EveryPictureDecodesAtItsListedSize) {
  for (const PictureAsset* picture : ResourcePool::pictures()) {
    const auto bytes = member(*picture);
    if (!bytes) continue;
    const auto pixels = platform::PixelBuffer::decodePng(*bytes);
    if (!pixels) {
      ADD_FAILURE() << picture->name << ": " << picture->path << " does not decode";
      continue;
    }
    const int width = pixels->width();
    const int height = pixels->height();
    EXPECT_EQ(width, picture->frameWidth * picture->frames)
        << picture->name << ": width is not frameWidth " << picture->frameWidth << " x frames " << picture->frames;
    EXPECT_EQ(height, picture->frameHeight) << picture->name << ": height is not frameHeight";
    // The game keeps every decoded picture for the whole run, at a byte a pixel
    // only while it has no more than 256 colours.
    EXPECT_TRUE(pixels->indexed()) << picture->name << ": more than 256 colours";
  }
}

// A battlefield lies under everything: a see-through pixel would let the black
// backdrop show through as a seam.
TEST(AssetFiles, BattlefieldsAreOpaqueToTheLastPixel) {
  for (const PictureAsset* picture : ResourcePool::pictures()) {
    if (!picture->path.starts_with("battlefields/")) continue;
    const auto bytes = member(*picture);
    const auto pixels = bytes ? platform::PixelBuffer::decodePng(*bytes) : std::nullopt;
    if (!pixels) continue;
    int clear = 0;
    for (int y = 0; y < pixels->height(); ++y) {
      for (int x = 0; x < pixels->width(); ++x) clear += (pixels->pixel(x, y) >> 24) != 0xFF;
    }
    EXPECT_EQ(clear, 0) << picture->name << ": " << clear << " pixels are not opaque";
  }
}

TEST(AssetFiles, EverySoundIsAnOggStream) {
  for (const SoundAsset* sound : ResourcePool::sounds()) {
    const auto bytes = member(*sound);
    if (bytes) {
      EXPECT_TRUE(text(*bytes).starts_with("OggS")) << sound->name << ": " << sound->path << " is not Ogg";
    }
  }
}

// Every clip parses with the pictures it names, holds its listed frames and
// keeps the rules of Platform/ClipCheck.h.
TEST(AssetFiles, EveryClipPlaysWithinTheRules) {
  for (const ClipAsset* clip : ResourcePool::clips()) {
    if (!member(*clip)) continue;
    const platform::ClipParseResult result = assets::loadClip(*clip);
    if (!result.data) {
      ADD_FAILURE() << result.error;
      continue;
    }
    EXPECT_EQ(result.data->frames, clip->frames) << clip->path << ": frames differ from assets/clips.tsv";
    for (const std::string& fault : platform::checkClip(result.data).faults) {
      ADD_FAILURE() << clip->path << ": " << fault;
    }
  }
}

}  // namespace
