// The asset check for clips: every clip that ships parses with the pictures it
// names, has its listed length and keeps the rules of Platform/ClipCheck.h.
#include "Engine/ClipAssets.h"

#include <gtest/gtest.h>

#include "Engine/AssetArchive.h"
#include "Platform/ClipCheck.h"

namespace {

TEST(ClipAssets, EveryShippedClipPlaysWithinTheRules) {
  assets::open(platform::embeddedArchiveBytes());
  int shipped = 0;
  for (const ClipAsset* asset : ResourcePool::clips()) {
    if (!assets::bytesOf(asset->path)) continue;  // not made yet
    ++shipped;
    const platform::ClipParseResult result = assets::loadClip(*asset);
    if (!result.data) {
      ADD_FAILURE() << result.error;
      continue;
    }
    EXPECT_EQ(result.data->frames, asset->frames) << asset->path << ": frames differ from assets/clips.tsv";
    const platform::ClipReport report = platform::checkClip(result.data);
    for (const std::string& fault : report.faults) ADD_FAILURE() << asset->path << ": " << fault;
  }
  EXPECT_GE(shipped, 3);
}

// Whether or not the clip has been made yet, the game gets one of the listed length.
TEST(ClipAssets, EveryListedClipCanBeShown) {
  assets::open(platform::embeddedArchiveBytes());
  for (const ClipAsset* asset : ResourcePool::clips()) {
    const auto clip = assets::clip(*asset);
    ASSERT_NE(clip, nullptr) << asset->name;
    EXPECT_EQ(clip->frames, asset->frames) << asset->name;
  }
}

}  // namespace
