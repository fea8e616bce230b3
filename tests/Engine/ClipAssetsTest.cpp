#include "Engine/ClipAssets.h"

#include <gtest/gtest.h>

#include <set>

#include "Platform/ClipCheck.h"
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

// The cell of the first picture the tree shows, or -1.
int shownCell(const platform::DisplayObject& object) {
  if (!object.visible()) return -1;
  if (const auto* image = dynamic_cast<const platform::Image*>(&object)) {
    const int width = image->sourceRect().w;
    return width > 0 && image->alpha() > 0 ? image->sourceRect().x / width : -1;
  }
  if (const platform::Container* container = object.asContainer()) {
    for (const platform::DisplayObject* child : container->children()) {
      if (const int cell = shownCell(*child); cell >= 0) return cell;
    }
  }
  return -1;
}

// Code restarts the figure on frame 2 and it plays on by itself: it must show him.
TEST(ClipAssets, IronSkinCarriesTheFigure) {
  platform::Clip clip(assets::clip(ResourcePool::SpellIronSkin));
  platform::Clip* brusken = clip.childClip("brusken");
  ASSERT_NE(brusken, nullptr);
  for (const int frame : {20, 44, 100}) {
    clip.gotoAndStop(frame + 1);
    brusken->gotoAndStop(frame);
    EXPECT_GT(platform::countDraws(*brusken), 0) << "brusken frame " << frame;
  }
}

// Frames 60-180 hold the card on 1 + the drawn spell; before 60 it is hidden.
TEST(ClipAssets, JackInTheBoxShowsOneCardPerSpell) {
  platform::Clip clip(assets::clip(ResourcePool::SpellJackInTheBox));
  platform::Clip* card = clip.childClip("jitbspell");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->totalFrames(), 7);
  clip.gotoAndStop(59);
  EXPECT_EQ(shownCell(*card), -1) << "hidden before 60";
  std::set<int> cards;
  for (const int frame : {60, 120, 180}) {
    clip.gotoAndStop(frame);
    for (int spell = 1; spell <= 7; ++spell) {
      card->gotoAndStop(spell);
      cards.insert(shownCell(*card));
      EXPECT_GE(shownCell(*card), 0) << "frame " << frame << ", card " << spell;
    }
  }
  EXPECT_EQ(cards.size(), 7u) << "seven different cards";
}

// The box is never mirrored, so for either caster the card must stand whole in
// the open field: below the top panels (down to y 120 over the middle) and
// above the unit bar (from y 420), on every frame that shows it.
TEST(ClipAssets, JackInTheBoxHoldsTheCardUpInTheOpenField) {
  platform::Clip clip(assets::clip(ResourcePool::SpellJackInTheBox));
  platform::Clip* card = clip.childClip("jitbspell");
  ASSERT_NE(card, nullptr);
  for (int frame = 60; frame <= 180; ++frame) {
    clip.gotoAndStop(frame);
    const platform::Rect r = card->globalTransform().mapRect(card->contentBounds());
    ASSERT_GE(r.y, 120) << "frame " << frame;
    ASSERT_LE(r.y + r.h, 420) << "frame " << frame;
    ASSERT_TRUE(r.x >= 0 && r.x + r.w <= 800) << "frame " << frame;
  }
}

// The logo is placed at half its size, so on frame 1 it must be exactly the
// screen; its button covers it on every frame.
TEST(ClipAssets, SponsorLogoIsTheScreenAndItsButtonCoversIt) {
  platform::Clip logo(assets::clip(ResourcePool::OstrLogo));
  EXPECT_FLOAT_EQ(logo.width(), 800);
  EXPECT_FLOAT_EQ(logo.height(), 480);
  platform::Clip* button = logo.childClip("button");
  ASSERT_NE(button, nullptr);
  for (int frame = 1; frame <= logo.totalFrames(); ++frame) {
    logo.gotoAndStop(frame);
    ASSERT_TRUE(button->visible()) << "frame " << frame;
    ASSERT_FLOAT_EQ(button->width(), 800) << "frame " << frame;
    ASSERT_FLOAT_EQ(button->height(), 480) << "frame " << frame;
  }
}

}  // namespace
