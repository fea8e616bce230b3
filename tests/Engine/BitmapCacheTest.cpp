// The sheet cache makes each sheet, tint and plain rectangle once.
#include "Engine/BitmapCache.h"

#include <gtest/gtest.h>

#include "Engine/AssetArchive.h"
#include "Support/HubFixture.h"

namespace {

using BitmapCacheTest = HubFixture;
using platform::ColorTransform;

TEST_F(BitmapCacheTest, EachSheetAndEachTintIsMadeOnce) {
  const PictureAsset& clothes = ResourcePool::ImgWarriorClothes;
  const auto plain = MovieClipUtils::addBitmap(clothes);
  EXPECT_EQ(MovieClipUtils::addBitmap(clothes), plain);
  EXPECT_TRUE(MovieClipUtils::checkBitmapCache(clothes.name));

  const auto blue = MovieClipUtils::addBitmap(clothes, ColorTransform::solid(0x003FBD));
  const auto red = MovieClipUtils::addBitmap(clothes, ColorTransform::solid(0xC51E0D));
  EXPECT_EQ(MovieClipUtils::addBitmap(clothes, ColorTransform::solid(0x003FBD)), blue);
  EXPECT_NE(blue, red);
  EXPECT_NE(blue, plain);
  EXPECT_NE(blue->id(), plain->id());  // its own picture, not a second name for the sheet
  // Every pixel takes the tint's colour and keeps its alpha; the sheet itself is untouched.
  const auto decoded = assets::picture(clothes);
  for (int x = 0; x < plain->width(); x += 7) {
    const std::uint32_t original = decoded->pixel(x, plain->height() / 2);
    EXPECT_EQ(plain->pixel(x, plain->height() / 2), original);
    EXPECT_EQ(blue->pixel(x, plain->height() / 2), (original & 0xFF000000u) | 0x003FBDu);
  }
}

TEST_F(BitmapCacheTest, PlainRectanglesAreSharedByTheirLook) {
  const auto area = MovieClipUtils::createBitmap(160, 190, 0x55336699);
  EXPECT_EQ(MovieClipUtils::createBitmap(160, 190, 0x55336699), area);
  EXPECT_EQ(area->pixel(0, 0), 0x55336699u);
  EXPECT_NE(MovieClipUtils::createBitmap(190, 160, 0x55336699), area);

  // An opaque request is drawn opaque even where a see-through one of the same
  // number exists; the same look gives the same picture.
  const auto shadow = MovieClipUtils::createBitmap(170, 18, 0x000000, false);
  EXPECT_EQ(shadow->pixel(5, 5), 0xFF000000u);
  EXPECT_NE(MovieClipUtils::createBitmap(170, 18, 0x000000), shadow);
  EXPECT_EQ(MovieClipUtils::createBitmap(170, 18, 0xFF000000), shadow);
  EXPECT_EQ(MovieClipUtils::createBitmap(-3, 2, 0)->width(), 0);
}

}  // namespace
