/*
 * Checks how platform::Clip turns parsed JSON into pictures, plays its frames, runs scripts and
 * reports malformed data. The helpers flatten a clip's display tree into a list of images or of
 * their visible state, so two clips, or two moments of one clip, can be compared as values.
 * Playback is driven by hand through advance, which steps the playing clips without a real clock.
 */
#include "Platform/Clip.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/ClipFixture.h"
#include "Platform/Stage.h"

namespace {

using platform::Clip;
using platform::Container;
using platform::DisplayObject;
using platform::Image;

using cliptest::parse;

// The images of a tree in drawing order, as the renderer would see them.
std::vector<const Image*> images(const DisplayObject& root) {
  // Hidden images are listed too, so positions in the list stay the same from frame to frame and
  // tests can index into it.
  std::vector<const Image*> out;
  // A lambda cannot name itself, so it is passed to itself as the first argument in order to
  // recurse.
  const auto walk = [&out](auto& self, const DisplayObject& object) -> void {
    if (const auto* image = dynamic_cast<const Image*>(&object)) out.push_back(image);
    if (const Container* container = object.asContainer()) {
      for (const DisplayObject* child : container->children()) self(self, *child);
    }
  };
  walk(walk, root);
  return out;
}

// What an image shows; a hidden one shows nothing, whatever it last held.
struct Look {
  bool visible = false;
  float x = 0, y = 0, scaleX = 0, scaleY = 0, rotation = 0, alpha = 0;
  int sourceX = 0, sourceW = 0;
  bool operator==(const Look&) const = default;
};

// Lets a failed comparison print readable values. The source width is compared but not printed, so
// two looks that print alike may still differ in it.
std::ostream& operator<<(std::ostream& out, const Look& l) {
  if (!l.visible) return out << "hidden";
  return out << "(" << l.x << ", " << l.y << ") x" << l.scaleX << "," << l.scaleY << " r" << l.rotation << " a"
             << l.alpha << " cell at " << l.sourceX;
}

// A hidden image becomes a default Look, so two hidden images compare equal whatever position or
// cell they were left with.
std::vector<Look> look(const DisplayObject& root) {
  std::vector<Look> out;
  for (const Image* i : images(root)) {
    const platform::IntRect s = i->sourceRect();
    out.push_back(i->visible()
                      ? Look{true, i->x(), i->y(), i->scaleX(), i->scaleY(), i->rotation(), i->alpha(), s.x, s.w}
                      : Look{});
  }
  return out;
}

// Shown images only, by position, for checking what a frame draws.
std::vector<std::pair<float, float>> shownAt(const Clip& clip) {
  std::vector<std::pair<float, float>> out;
  for (const Image* i : images(clip)) {
    if (i->visible()) out.emplace_back(i->x(), i->y());
  }
  return out;
}

// The call is static and names no clip, so other clips that are still playing move as well.
void advance(int frames) {
  for (int i = 0; i < frames; ++i) Clip::advancePlaying();
}

// Keys, copies, scatter, loops, nested groups and a part: every kind of clock.
const std::string kBusy = R"({"frames": 60,
  "parts": {"spark": [{"pic": "strip", "life": 9, "x": [[0,0],[9,30,"out"]], "cell": [[0,0],[9,8]], "alpha": [[4,1],[9,0]]}]},
  "layers": [
    {"wash": "#203040", "alpha": [[2,0],[12,0.5,"smooth"]]},
    {"start": 5, "repeat": 3, "each": {"x": [100, 300]}, "step": {"start": 7}, "layers": [
      {"use": "spark", "repeat": 4, "vary": {"reachX": [-1,1], "y": [-20,20], "start": [0,6]}},
      {"pic": "dot", "loop": 6, "rotation": [[0,0],[6,90]], "scale": [[0,1],[6,2,"in"]]}]}]})";

// Reaches frame 17 directly, by jumping about, and by playing. All three must look alike, so a
// frame may not depend on what the clip showed before.
TEST(Clip, AFrameDependsOnItsNumberAlone) {
  const auto data = parse(kBusy);
  Clip fresh(data), wandered(data), played(data);
  fresh.gotoAndStop(17);
  wandered.gotoAndStop(40);
  wandered.gotoAndStop(3);
  wandered.gotoAndStop(17);
  played.gotoAndPlay(1);
  advance(17);  // held on 1 for one frame, then 16 steps
  EXPECT_EQ(played.currentFrame(), 17);
  EXPECT_EQ(look(wandered), look(fresh));
  EXPECT_EQ(look(played), look(fresh));
  played.stop();
}

// Frame numbers outside the clip are clamped: 0 goes to frame 1 and 999 to frame 60. A new clip
// already stands on frame 1 with that frame's pictures in place.
TEST(Clip, FramesCountFromOneAndStayInRange) {
  Clip clip(parse(kBusy));
  EXPECT_EQ(clip.totalFrames(), 60);
  EXPECT_EQ(clip.currentFrame(), 1);
  const auto first = look(clip);
  clip.gotoAndStop(30);
  clip.gotoAndStop(0);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(look(clip), first);
  clip.gotoAndStop(999);
  EXPECT_EQ(clip.currentFrame(), 60);
}

// Compares addresses, not looks: images are made once and then shown, hidden or moved, so a
// pointer to one stays good while the clip lives.
TEST(Clip, KeepsItsImagesFromFrameToFrame) {
  Clip clip(parse(kBusy));
  const auto before = images(clip);
  for (int frame = 1; frame <= 60; ++frame) clip.gotoAndStop(frame);
  EXPECT_EQ(images(clip), before);
  // 1 wash + 3 groups x (4 sparks + 1 dot)
  EXPECT_EQ(before.size(), 16u);
}

// The keys run on the layer's own clock: frame 15 of a layer starting at 10 is its time 5.
TEST(Clip, KeysEaseIntoTheirFrameAndHold) {
  struct Case {
    const char* easing;
    float atHalf;
  };
  // Half-way from 0 to 100, "in" has covered a quarter and "out" three quarters, while "hold"
  // keeps the old value until the next key is reached.
  for (const Case c : {Case{"linear", 50}, Case{"in", 25}, Case{"out", 75}, Case{"smooth", 50}, Case{"hold", 0}}) {
    const std::string json =
        std::string(R"({"frames": 40, "layers": [{"pic": "strip", "start": 10, "x": [[0,0],[10,100,")") + c.easing +
        R"("]], "y": [[0,7],[4,7],[4,-3]]}]})";
    Clip clip(parse(json));
    clip.gotoAndStop(15);
    EXPECT_FLOAT_EQ(images(clip)[0]->x(), c.atHalf) << c.easing;
    clip.gotoAndStop(20);
    EXPECT_FLOAT_EQ(images(clip)[0]->x(), 100) << c.easing;
    // Frame 35 is layer time 25, well past the last keys at times 10 and 4.
    clip.gotoAndStop(35);
    EXPECT_FLOAT_EQ(images(clip)[0]->x(), 100) << "the last key holds, " << c.easing;
    EXPECT_FLOAT_EQ(images(clip)[0]->y(), -3) << "two keys on one frame jump";
    // Going back to time 2, before the double key at time 4, must bring back the old value.
    clip.gotoAndStop(12);
    EXPECT_FLOAT_EQ(images(clip)[0]->y(), 7) << "before the jump";
  }
}

// Two clips made from the same data must scatter their copies alike, so the scatter comes from the
// copy's number and not from a random source.
TEST(Clip, CopiesTakeTheirOffsetsTheSameWayEveryTime) {
  // each wraps and step adds on top; vary scatters by the copy's number across nested copies.
  const auto data = parse(R"({"frames": 3, "layers": [
    {"pic": "strip", "repeat": 3, "each": {"x": [10, 20]}, "step": {"x": 5}},
    {"repeat": 2, "layers": [{"pic": "strip", "repeat": 2, "vary": {"y": [0, 1024]}}]},
    {"pic": "strip", "x": 10, "repeat": 2, "each": {"reachX": [1, -1], "scale": [1, 3]}}]})");
  Clip one(data), two(data);
  EXPECT_EQ(look(one), look(two));
  // The first layer gives 10 + 0, 20 + 5, then 10 + 10 because the list of two wraps. The nested
  // copies count 0 to 3 straight through both groups, and y is that number times 425, modulo 1024:
  // 3 x 425 = 1275 gives 251.
  const std::vector<std::pair<float, float>> expected{{10, 0},  {25, 0},  {20, 0},  {0, 0},
                                                      {0, 425}, {0, 850}, {0, 251}, {10, 0}};
  auto shown = shownAt(one);
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 8), expected);
  // The second copy's reach of -1 multiplies the layer's x of 10, where an "x" entry would have
  // been added to it.
  EXPECT_EQ(shown[8], std::make_pair(-10.0f, 0.0f));
  EXPECT_FLOAT_EQ(images(one)[8]->scaleX(), 3);
}

// A group that is moved, turned and doubled in size holds one layer of each kind, to show which
// parts of its transform reach them.
TEST(Clip, PicturesTurnAboutTheirPivotAndWashesNeverTurn) {
  Clip clip(parse(R"({"frames": 2, "layers": [{"x": 100, "y": 50, "rotation": 90, "scale": 2, "layers": [
    {"pic": "dot", "x": 10},
    {"wash": "#ff0000", "rect": [0, 0, 10, 5]},
    {"pic": "strip", "cell": [[0,0],[1,5]]}]}]})"));
  clip.gotoAndStop(2);
  const auto all = images(clip);
  // The dot's centre sits 20 px along the turned x axis, below the group's origin.
  const platform::Rect dot = all[0]->bounds();
  // The dot's pivot is its centre, so the middle of its bounds is its position: 10 doubled is 20,
  // turned by 90 degrees to point down, giving y = 50 + 20.
  EXPECT_NEAR(dot.x + dot.w / 2, 100, 1e-3);
  EXPECT_NEAR(dot.y + dot.h / 2, 70, 1e-3);
  EXPECT_FLOAT_EQ(all[1]->rotation(), 0);
  // The wash keeps the group's scale, so 10 x 5 becomes 20 x 10, but not its rotation.
  EXPECT_FLOAT_EQ(all[1]->width(), 20);
  EXPECT_FLOAT_EQ(all[1]->height(), 10);
  EXPECT_EQ(all[2]->sourceRect().x, 4) << "cell 5 of 4 wraps to 1";
}

TEST(Clip, OutOfItsLifeALayerIsGoneEvenFromTheBounds) {
  // Centred, as a logo placed at half its size would be.
  Clip clip(parse(R"({"frames": 20, "layers": [
    {"wash": "#000000", "rect": [-400, -240, 800, 480], "alpha": 0},
    {"pic": "strip", "start": 10, "x": 900},
    {"name": "tag", "frames": 2, "start": 10, "layers": [{"pic": "dot", "x": -900}]}]})"));
  // On frame 1 the two layers that start on 10 must not widen the clip. The wash still counts
  // although its alpha is 0.
  EXPECT_FLOAT_EQ(clip.width(), 800);
  EXPECT_FLOAT_EQ(clip.height(), 480);
  clip.gotoAndStop(12);
  // Needs both late layers: from about -901 to 904 is some 1805 px, while either one together with
  // the wash would reach only about 1300.
  EXPECT_GT(clip.width(), 1700);
}

// A script runs when its frame is entered, so asking twice for the frame already shown runs it
// once. Each frame holds one script, and setting another replaces it.
TEST(Clip, FrameScriptsRunOnceForEachFrameEntered) {
  Clip clip(parse(R"({"frames": 6, "layers": []})"));
  std::map<int, int> runs;
  for (int frame = 1; frame <= 6; ++frame) clip.addFrameScript(frame, [&runs, frame] { ++runs[frame]; });
  clip.gotoAndStop(3);
  clip.gotoAndStop(3);
  EXPECT_EQ(runs, (std::map<int, int>{{3, 1}}));
  clip.addFrameScript(5, [&clip] { clip.stop(); });  // replaces the counting script
  clip.gotoAndPlay(1);
  // The first call holds frame 1 and the next four reach 5, where the script stops the clip. The
  // other five calls must change nothing.
  advance(10);
  EXPECT_EQ(clip.currentFrame(), 5);
  EXPECT_FALSE(clip.playing());
  EXPECT_EQ(runs, (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {4, 1}}));
  // A null script removes the one that stops the clip, so playing can go past 5.
  clip.addFrameScript(5, nullptr);
  clip.gotoAndPlay(5);
  advance(3);  // held on 5, then 6, then wraps to 1
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(runs[6], 1);
  EXPECT_EQ(runs[1], 2);
  clip.stop();
}

// The third call enters frame 3, whose script deletes the clip while it is being stepped. Neither
// the rest of that step nor the two calls after it may touch the dead clip.
TEST(Clip, AScriptMayDestroyItsClip) {
  auto clip = std::make_unique<Clip>(parse(R"({"frames": 4, "layers": [{"pic": "dot"}]})"));
  clip->addFrameScript(3, [&clip] { clip.reset(); });
  clip->gotoAndPlay(1);
  advance(5);
  EXPECT_EQ(clip, nullptr);
}

// As the figure in a spell clip: the parent starts its child on the parent's frame 2.
TEST(Clip, AChildClipPlaysOnItsOwnTimeline) {
  Clip clip(parse(R"({"frames": 10, "layers": [
    {"name": "figure", "frames": 4, "x": [[0,0],[10,100]], "layers": [{"pic": "strip", "cell": [[1,0],[4,3]]}]}]})"));
  Clip* figure = clip.childClip("figure");
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(clip.childClip("nobody"), nullptr);
  EXPECT_EQ(figure->totalFrames(), 4);
  // The pointer is captured by value and stays valid because the child clip belongs to the parent
  // for as long as the parent lives.
  clip.addFrameScript(2, [figure] { figure->gotoAndPlay(1); });
  clip.gotoAndPlay(1);
  std::vector<int> frames;
  for (int i = 0; i < 7; ++i) {
    Clip::advancePlaying();
    frames.push_back(figure->currentFrame());
  }
  // The first 1 is the child at rest while the parent holds its own frame 1. The second is the
  // child being started by the parent's script on frame 2, and from then on it steps by itself
  // through its four frames.
  EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 3, 4, 1, 2})) << "shows its frame 1 before moving on, then wraps";
  clip.gotoAndStop(4);
  EXPECT_EQ(figure->currentFrame(), 2) << "the parent's frame leaves the child's alone";
  // The parent still places the child by its own clock: frame 4 of a move from 0 to 100 over 10
  // frames is 40.
  EXPECT_FLOAT_EQ(figure->x(), 40);
  // The child's picture follows the child's clock instead: its frame 2 is cell 1, which begins 4
  // px into the strip.
  EXPECT_EQ(images(*figure)[0]->sourceRect().x, 4);
  figure->stop();
  advance(2);
  EXPECT_EQ(figure->currentFrame(), 2);
}

// As a sponsor's logo: placed at half its size, with a child clip that covers it and takes the click.
TEST(Clip, AChildClipCanTakeClicksOnEveryFrame) {
  platform::Stage stage;
  Clip logo(parse(R"({"frames": 30, "emptyEnds": false, "layers": [
    {"pic": "strip", "x": [[0,-50],[30,50]]},
    {"name": "button", "frames": 1, "layers": [{"wash": "#000000", "rect": [-400,-240,800,480], "alpha": 0}]}]})"));
  EXPECT_FLOAT_EQ(logo.width(), 800);
  EXPECT_FLOAT_EQ(logo.height(), 480);
  // The clip is drawn around its origin, so moving it by half its size puts its corner at the
  // stage's 0, 0.
  logo.setPosition(logo.width() / 2, logo.height() / 2);
  stage.root().addChild(logo);
  int clicks = 0;
  logo.childClip("button")->on(platform::MouseEventType::Click, [&clicks](const platform::MouseEvent&) { ++clicks; });
  for (const int frame : {1, 15, 30}) {
    logo.gotoAndStop(frame);
    // Far from the moving strip, so only the fully transparent wash of the child clip can take the
    // press.
    stage.pointerMoved({10, 470});
    stage.buttonPressed();
    // Press and release are applied separately, so the stage sees the button down before it sees
    // it up.
    stage.applyInput();
    stage.buttonReleased();
    stage.applyInput();
  }
  EXPECT_EQ(clicks, 3);
}

// What code sets on a named layer outlasts a change of frame. Hiding does not stop its pictures
// from being updated, which is why the cells can be checked while the layer is hidden.
TEST(Clip, NamedLayersAreCodesToHideAndPin) {
  Clip clip(
      parse(R"({"frames": 5, "layers": [{"name": "icons", "repeat": 2, "pic": "strip", "cell": [[0,0],[5,4]]}]})"));
  DisplayObject* icons = clip.layer("icons");
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(clip.layer("nothing"), nullptr);
  icons->setVisible(false);
  clip.gotoAndStop(4);
  EXPECT_FALSE(icons->visible());
  // Applies to both copies at once, without a change of frame: cell 2 begins at 2 x 4 = 8.
  clip.pinCell("icons", 2);
  for (const Image* image : images(clip)) EXPECT_EQ(image->sourceRect().x, 8);
  clip.pinCell("icons", std::nullopt);
  // Unpinned, the cell follows the keys again: at frame 4 of 5 it is 3.2, which shows cell 3, at
  // 12.
  EXPECT_EQ(images(clip)[0]->sourceRect().x, 12);
}

// An error starts with the path to the field, counting list entries from 0, and leaves no clip
// data behind. Only the start of the message is compared.
TEST(Clip, AMalformedClipNamesTheFieldAtFault) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Column 27 in the first case is just past the end of the 26-character text. The parts that use
  // each other are refused although no layer uses them. In the last case both repeats are 1000, so
  // their product of 1000000 breaks the limit.
  const Case cases[] = {
      {R"({"frames": 10, "layers": [)", "parse error at line 1, column 27"},
      {R"({"layers": []})", "frames: missing"},
      {R"({"frames": 0, "layers": []})", "frames: expected a whole number from 1 to 100000"},
      {R"({"frames": 5, "layers": [], "speed": 2})", "speed: unknown field"},
      {R"({"frames": 5, "layers": [{"pic": "dot"}, {"pic": "dot", "colour": 1}]})", "layers[1].colour: unknown field"},
      {R"({"frames": 5, "layers": [{"x": 3}]})", "layers[0]: needs one of pic, wash, layers or use"},
      {R"({"frames": 5, "layers": [{"pic": "dot", "wash": "#fff"}]})", "layers[0]: has both pic and wash"},
      {R"({"frames": 5, "layers": [{"pic": "rok"}]})", R"(layers[0].pic: no picture "rok")"},
      {R"({"frames": 5, "layers": [{"wash": "white"}]})", R"(layers[0].wash: expected a colour "#rrggbb")"},
      {R"({"frames": 5, "layers": [{"pic": "dot"}, {"pic": "dot"}, {"pic": "dot"}, {"pic": "dot", "x": "left"}]})",
       "layers[3].x: expected a number or keys"},
      {R"({"frames": 5, "layers": [{"layers": [{"pic": "dot", "y": [[0, 1], [5]]}]}]})",
       "layers[0].layers[0].y[1]: expected [frame, value] or [frame, value, easing]"},
      {R"({"frames": 5, "layers": [{"pic": "dot", "y": [[0, 1], [5, 2, "bounce"]]}]})",
       "layers[0].y[1][2]: expected an easing"},
      {R"({"frames": 5, "layers": [{"pic": "dot", "y": [[4, 1], [2, 2]]}]})",
       "layers[0].y[1]: keys must run forward in time"},
      {R"({"frames": 5, "layers": [{"pic": "dot", "start": 1.5}]})", "layers[0].start: expected a whole number"},
      {R"({"frames": 5, "layers": [{"pic": "dot", "repeat": 2, "vary": {"z": [0, 1]}}]})",
       "layers[0].vary.z: unknown field"},
      {R"({"frames": 5, "layers": [{"pic": "dot", "each": {"x": 4}}]})", "layers[0].each.x: expected a list"},
      {R"({"frames": 5, "layers": [{"wash": "#000000", "cell": 2}]})", "layers[0].cell: only a picture has cells"},
      {R"({"frames": 5, "layers": [{"use": "stomp"}]})", R"(layers[0].use: no part named "stomp")"},
      {R"({"frames": 5, "parts": {"a": [{"use": "b"}], "b": [{"layers": [{"use": "a"}]}]}, "layers": []})",
       "parts.a: uses itself"},
      {R"({"frames": 5, "layers": [{"frames": 3, "layers": []}]})", "layers[0].frames: a child clip needs a name"},
      {R"({"frames": 5, "loops": [[2, 5]], "layers": []})", "loops[0][1]: expected a whole number from 2 to 4"},
      {R"({"frames": 5, "layers": [{"repeat": 1000, "layers": [{"pic": "dot", "repeat": 1000}]}]})",
       "layers: would make more than 20000 pictures"},
  };
  for (const Case& c : cases) {
    const platform::ClipParseResult result = cliptest::tryParse(c.json);
    EXPECT_EQ(result.data, nullptr) << c.json;
    EXPECT_TRUE(result.error.starts_with(c.error)) << c.json << "\n  gave: " << result.error;
  }
}

}  // namespace
