// The mouse rules of the display tree: what is hit, who is told, in what order.
#include "Platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Container;
using platform::Image;
using platform::MouseEventType;
using platform::PixelBuffer;

// Its pixels are all zero, so the picture is fully transparent. The hits expected below therefore
// go by the picture's rectangle, not by what is painted in it.
std::shared_ptr<const PixelBuffer> square(int size) { return std::make_shared<const PixelBuffer>(size, size, 0); }

// A container holding one image, placed on the stage.
struct Box {
  // Hit tests give back the address of this member, so a Box must stay where it was built for as
  // long as it is on the stage.
  Container container;
  Image image{square(10)};
  Box(Container& parent, float x, float y) {
    container.addChild(image);
    container.setPosition(x, y);
    parent.addChild(container);
  }
};

struct Recorder {
  std::vector<std::string> log;
  void listen(platform::DisplayObject& o, const std::string& name) {
    // Only the first pair spells out its type; the braced entries after it are converted to that
    // type.
    for (auto [type, label] : {std::pair{MouseEventType::Down, "down"},
                               {MouseEventType::Up, "up"},
                               {MouseEventType::Click, "click"},
                               {MouseEventType::Over, "over"},
                               {MouseEventType::Out, "out"},
                               {MouseEventType::RollOver, "rollOver"},
                               {MouseEventType::RollOut, "rollOut"}}) {
      // The listener copies its texts but reaches the log through this pointer, so the Recorder
      // must stay in place while events can still arrive.
      o.on(type, [this, name, label = std::string(label)](const platform::MouseEvent&) {
        log.push_back(name + " " + label);
      });
    }
  }
};

// The press and the release each get an applyInput of their own. With a single call after both,
// the release would still be waiting when this returns.
void clickAt(platform::Stage& stage, float x, float y) {
  stage.pointerMoved({x, y});
  stage.buttonPressed();
  stage.applyInput();
  stage.buttonReleased();
  stage.applyInput();
}

TEST(Stage, TopmostHitWinsAndTransparentLayersLetHitsThrough) {
  platform::Stage stage;
  Box below(stage.root(), 0, 0);
  Box above(stage.root(), 5, 5);
  // The boxes cover 0 to 10 and 5 to 15 on both axes, so (7, 7) lies in both and goes to the one
  // added later, while (2, 2) lies only in the lower one. Where nothing is hit the answer is the
  // root, not null.
  EXPECT_EQ(stage.hitTest({7, 7}), &above.container);
  EXPECT_EQ(stage.hitTest({2, 2}), &below.container);
  EXPECT_EQ(stage.hitTest({50, 50}), &stage.root());

  above.container.setMouseEnabled(false);  // its own images fall through
  EXPECT_EQ(stage.hitTest({7, 7}), &below.container);

  // A layer with a child container: the child stays live while the layer is off...
  Container layer;
  // Added last, the layer lies above both boxes, so its child is the first candidate at (2, 2).
  stage.root().addChild(layer);
  Box child(layer, 0, 0);
  layer.setMouseEnabled(false);
  EXPECT_EQ(stage.hitTest({2, 2}), &child.container);
  // ...with children off too, they report the layer, which takes nothing.
  layer.setMouseChildren(false);
  EXPECT_EQ(stage.hitTest({2, 2}), &below.container);
  layer.setMouseEnabled(true);
  // With its children off, the layer itself is reported in place of the child that was struck.
  EXPECT_EQ(stage.hitTest({2, 2}), &layer);

  layer.setVisible(false);  // hidden subtrees are never hit
  EXPECT_EQ(stage.hitTest({2, 2}), &below.container);
}

TEST(Stage, MasksClipHitsAndAreNeverHitThemselves) {
  platform::Stage stage;
  Box box(stage.root(), 0, 0);
  Image mask(square(4));  // on no parent: in stage coordinates
  // The mask covers 2 to 6 on both axes. Both points below lie in the 10 x 10 picture, but (8, 8)
  // is outside the mask and falls through to the root.
  mask.setPosition(2, 2);
  box.container.setMask(&mask);
  EXPECT_EQ(stage.hitTest({3, 3}), &box.container);
  EXPECT_EQ(stage.hitTest({8, 8}), &stage.root());

  // A mirrored mask inside the box uses its own transform, mirroring included.
  Container holder;
  Image inner(square(4));
  holder.addChild(inner);
  box.container.addChild(holder);
  inner.setScaleX(-1);
  // Mirrored about its anchor at 9, the 4 wide mask reaches left to 5; unmirrored it would cover 9
  // to 13 and (6, 1) would miss.
  inner.setX(9);  // covers x 5..9
  box.container.setMask(&inner);
  // The mask image also lies at this point, inside holder. The answer is the box and not holder,
  // because a picture serving as a mask takes no hit.
  EXPECT_EQ(stage.hitTest({6, 1}), &box.container);
  EXPECT_EQ(stage.hitTest({2, 1}), &stage.root());
}

TEST(Stage, PressAndReleaseBubbleAndClickNeedsBothOnOneObject) {
  platform::Stage stage;
  Container layer;
  stage.root().addChild(layer);
  Box a(layer, 0, 0), b(layer, 20, 0);
  Recorder r;
  r.listen(a.container, "a");
  r.listen(layer, "layer");
  r.listen(stage.root(), "root");

  clickAt(stage, 5, 5);
  // Over, down, up and click run from the struck object out to the root, while rollOver runs the
  // other way, from the root inwards. The click comes after the whole up has bubbled.
  EXPECT_EQ(r.log, (std::vector<std::string>{"a over", "layer over", "root over", "root rollOver", "layer rollOver",
                                             "a rollOver", "a down", "layer down", "root down", "a up", "layer up",
                                             "root up", "a click", "layer click", "root click"}));

  r.log.clear();
  stage.pointerMoved({5, 5});
  stage.buttonPressed();
  stage.applyInput();
  // Box b covers x 20 to 30. The layer and the root contain both boxes, yet a shared ancestor is
  // not enough for a click.
  stage.pointerMoved({25, 5});  // released over b: no click anywhere
  stage.buttonReleased();
  stage.applyInput();
  // The moves also log over and out events, so the test counts the entries it cares about instead
  // of comparing the whole log.
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "root click"), 0);
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "root up"), 1);
}

TEST(Stage, ReleaseInTheSameFrameAsItsPressWaitsOneFrame) {
  platform::Stage stage;
  Box box(stage.root(), 0, 0);
  Recorder r;
  r.listen(box.container, "box");
  stage.pointerMoved({5, 5});
  // Settles the hover first, so that after the clear the log holds button events only.
  stage.applyInput();
  r.log.clear();
  stage.buttonPressed();
  stage.buttonReleased();
  stage.applyInput();
  EXPECT_TRUE(stage.buttonDown());
  EXPECT_EQ(r.log, (std::vector<std::string>{"box down"}));
  // No new input has come in; this call delivers the release held back by the one before, and the
  // click with it.
  stage.applyInput();
  EXPECT_FALSE(stage.buttonDown());
  EXPECT_EQ(r.log, (std::vector<std::string>{"box down", "box up", "box click"}));
}

TEST(Stage, ReleasesAreTakenOutsideTheWindowAndOnLossOfFocus) {
  platform::Stage stage;
  Box box(stage.root(), 0, 0);
  Recorder r;
  r.listen(stage.root(), "root");
  stage.pointerMoved({5, 5});
  stage.buttonPressed();
  stage.applyInput();
  // The false marks the pointer as outside the window. The release there must still reach the
  // root, or the button would seem held.
  stage.pointerMoved({900, 5}, false);
  stage.buttonReleased();
  stage.applyInput();
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "root up"), 1);

  stage.pointerMoved({5, 5});
  stage.buttonPressed();
  stage.applyInput();
  // No buttonReleased follows: losing the focus has to end the press by itself, which brings the
  // second up.
  stage.focusLost();
  stage.applyInput();
  EXPECT_FALSE(stage.buttonDown());
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "root up"), 2);
}

TEST(Stage, HoverFollowsObjectsThatMoveUnderAStillPointer) {
  platform::Stage stage;
  Box box(stage.root(), 100, 0);
  Recorder r;
  r.listen(box.container, "box");
  stage.pointerMoved({5, 5});
  stage.applyInput();
  EXPECT_TRUE(r.log.empty());
  // The pointer stays at (5, 5) and the box comes to it. No input is queued, so it is updateHover
  // that finds the new object under the old position.
  box.container.setX(0);
  stage.updateHover();
  EXPECT_EQ(r.log, (std::vector<std::string>{"box over", "box rollOver"}));
  r.log.clear();
  box.container.setVisible(false);
  stage.updateHover();
  EXPECT_EQ(r.log, (std::vector<std::string>{"box out", "box rollOut"}));
}

TEST(Stage, ListenersMayDestroyWhatTheyListenTo) {
  platform::Stage stage;
  auto box = std::make_unique<Box>(stage.root(), 0, 0);
  int later = 0;
  // The running listener belongs to the container it destroys, so the dispatch must survive losing
  // both the object and its list of listeners halfway through.
  box->container.on(MouseEventType::Down, [&box](const platform::MouseEvent&) { box.reset(); });
  box->container.on(MouseEventType::Down, [&later](const platform::MouseEvent&) { ++later; });
  stage.root().on(MouseEventType::Down, [&later](const platform::MouseEvent&) { later += 10; });
  clickAt(stage, 5, 5);
  EXPECT_EQ(box, nullptr);
  // The listeners add 1 and 10, so the sum tells which of them ran: 11 would mean the dead box was
  // still served.
  EXPECT_EQ(later, 10);  // the dead box's other listener never ran; the root still heard it
  // Destroying the box also took its container off the root.
  EXPECT_EQ(stage.root().numChildren(), 0);
}

}  // namespace
