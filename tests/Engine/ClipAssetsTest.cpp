#include "Engine/ClipAssets.h"

#include <gtest/gtest.h>

#include "Platform/ClipData.h"

namespace {

// Whether or not a clip has been made yet, the game gets one of the listed length.
TEST(ClipAssets, EveryListedClipCanBeShown) {
  for (const ClipAsset* asset : ResourcePool::clips()) {
    const auto clip = assets::clip(*asset);
    ASSERT_NE(clip, nullptr) << asset->name;
    EXPECT_EQ(clip->frames, asset->frames) << asset->name;
    EXPECT_EQ(assets::clip(*asset), clip) << asset->name << " is parsed once";
  }
}

}  // namespace
