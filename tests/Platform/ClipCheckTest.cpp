/*
 * Runs platform::checkClip over a table of small clips and compares the first fault it reports
 * with the expected text. A fault is matched by its beginning, so a message may go on after it.
 */
#include "Platform/ClipCheck.h"

#include <gtest/gtest.h>

#include "Platform/ClipFixture.h"

namespace {

TEST(ClipCheck, FindsDrawnEndsJumpingLoopsAndCrowdedFrames) {
  struct Case {
    const char* json;
    const char* fault;  // empty when the clip keeps every rule
  };
  // The first clip and the one that jumps differ in "loop": 5. With it, frame 10 is layer time 7,
  // which wraps to 2, the time of frame 5. Without it, x is 20 on frame 5 and holds at 50 on frame
  // 10.
  const Case cases[] = {
      {R"({"frames": 20, "loops": [[5, 9]], "layers": [{"pic": "dot", "start": 3, "life": 14, "loop": 5,
          "x": [[0,0],[5,50]]}]})",
       ""},
      {R"({"frames": 20, "layers": [{"pic": "dot", "start": 2, "life": 5}]})",
       "frame 2 draws 1 picture; the first and last two frames must be empty"},
      {R"({"frames": 20, "layers": [{"pic": "dot", "start": 10}]})", "frame 19 draws 1 picture"},
      {R"({"frames": 20, "emptyEnds": false, "layers": [{"pic": "dot"}]})", ""},
      {R"({"frames": 20, "layers": [{"pic": "dot", "alpha": 0}]})", ""},
      {R"({"frames": 20, "loops": [[5, 9]], "layers": [{"pic": "dot", "start": 3, "life": 14, "x": [[0,0],[5,50]]}]})",
       "loop 5-9 jumps: frame 10 differs from frame 5 in picture 1 of 1"},
      {R"({"frames": 20, "layers": [{"pic": "dot", "start": 5, "life": 5, "repeat": 201}]})",
       "frame 5 draws 201 pictures; at most 200"},
  };
  for (const Case& c : cases) {
    const platform::ClipReport report = platform::checkClip(cliptest::parse(c.json));
    if (std::string(c.fault).empty()) {
      // The streamed text is evaluated only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(report.faults.empty()) << c.json << "\n  gave: " << report.faults.front();
    } else {
      ASSERT_FALSE(report.faults.empty()) << c.json;
      EXPECT_TRUE(report.faults.front().starts_with(c.fault)) << c.json << "\n  gave: " << report.faults.front();
    }
  }
}

}  // namespace
