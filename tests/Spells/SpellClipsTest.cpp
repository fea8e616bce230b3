// The code that effect clips carry, on clips made for the test with the
// children the real drawings name.
#include <gtest/gtest.h>

#include "Platform/ClipFixture.h"
#include "Spells/SpellClips.h"

namespace {

using platform::Clip;

TEST(SpellClips, TheBoxShowsTheDrawnIconFromFrame60To180) {
  Clip clip(cliptest::parse(R"({"frames": 182, "layers": [
    {"name": "jitbspell", "frames": 7, "layers": [{"pic": "strip"}]}]})"));
  SpellJackInTheBoxClip box(&clip);
  ASSERT_EQ(box.jitbspell, clip.childClip("jitbspell"));
  box.spellID = 3;  // Vampirism
  clip.gotoAndStop(59);
  // Frame 59 is still too early: the icon waits on its first frame although spellID is set.
  EXPECT_EQ(box.jitbspell->currentFrame(), 1);
  for (const int frame : {60, 120, 180}) {
    // Steps back one frame first, so that the tested frame is newly entered each time.
    clip.gotoAndStop(frame - 1);
    clip.gotoAndStop(frame);
    // The icon frame is 1 + spellID, so 3 gives 4.
    EXPECT_EQ(box.jitbspell->currentFrame(), 4) << "frame " << frame;
  }
  clip.gotoAndStop(1);
  EXPECT_EQ(box.spellID, 0u) << "the first frame resets the icon";
  EXPECT_EQ(box.spellNumFrames, 1u);
  clip.gotoAndPlay(180);
  Clip::advancePlaying();
  Clip::advancePlaying();
  EXPECT_EQ(clip.currentFrame(), 181);
  // The clip has 182 frames, so it rests one short of its end because it was stopped, not because
  // it ran out.
  EXPECT_FALSE(clip.playing()) << "the box stops itself";
}

TEST(SpellClips, IronSkinStartsItsFigureAfreshOnFrame2) {
  Clip clip(cliptest::parse(R"({"frames": 150, "layers": [
    {"name": "brusken", "frames": 20, "layers": [{"pic": "strip"}]}]})"));
  spells::attachIronSkinScripts(clip);
  Clip* brusken = clip.childClip("brusken");
  ASSERT_NE(brusken, nullptr);
  // Moves the figure off its first frame, so that being back on 1 below proves a restart.
  brusken->gotoAndStop(9);
  clip.gotoAndStop(2);
  EXPECT_EQ(brusken->currentFrame(), 1);
  EXPECT_TRUE(brusken->playing());
  clip.gotoAndPlay(147);
  Clip::advancePlaying();
  Clip::advancePlaying();
  EXPECT_EQ(clip.currentFrame(), 148);
  EXPECT_FALSE(clip.playing());
}

TEST(SpellClips, AClipWithoutItsChildStillPlays) {
  Clip clip(cliptest::parse(R"({"frames": 182, "layers": []})"));
  SpellJackInTheBoxClip box(&clip);
  spells::attachIronSkinScripts(clip);
  EXPECT_EQ(box.jitbspell, nullptr);
  // Passes through the frames that carry scripts; with no child to drive, they must do nothing
  // rather than follow a null pointer.
  for (int frame = 1; frame <= 182; ++frame) clip.gotoAndStop(frame);
}

}  // namespace
