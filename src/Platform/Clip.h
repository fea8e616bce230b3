#pragma once
// Timeline clips: keyframed layers read from JSON (the format is described in
// art/clips/README.md), where frame n depends on n alone, so any frame can be
// shown at once. Frames count from 1; asking for 0 shows frame 1. A frame script
// runs at once when the clip enters its frame, and only when the frame changes.
// A named child clip plays or stops on a timeline of its own; playing clips
// advance one frame per frame of the program and wrap from the last to the first.
//
// A clip is a retained tree: every picture it can show is an Image made when the
// clip is made, and showing a frame only moves, hides and recolours them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Display.h"

namespace platform {

// A clip's parsed layers, shared by every clip made from it (Platform/ClipData.h).
class ClipData;
struct ClipLayer;

// A picture that clips draw: a strip of equal cells and the point it turns about.
struct ClipPicture {
  std::shared_ptr<const PixelBuffer> pixels;
  int cells = 1;
  float pivotX = 0;
  float pivotY = 0;
  std::string problem;  // why there are no pixels, when there are none
};

// Finds a picture that a clip names; one without pixels when there is none.
using PictureResolver = std::function<ClipPicture(std::string_view name)>;

struct ClipParseResult {
  std::shared_ptr<const ClipData> data;  // null on failure
  std::string error;                     // names the file's field that is wrong: "layers[3].x: ..."
};

// Parses a clip. Every picture it names is resolved now, so a clip is ready
// before it first plays.
ClipParseResult parseClip(std::span<const std::byte> json, const PictureResolver& pictures);

class Clip : public Container {
 public:
  // Made on frame 1, stopped.
  explicit Clip(std::shared_ptr<const ClipData> data);
  ~Clip() override;

  int totalFrames() const;
  int currentFrame() const { return frame_; }
  // Shows the frame and stops there.
  void gotoAndStop(int frame);
  // Shows the frame and plays on from it: the frame stays for one frame of the
  // program, then the clip advances.
  void gotoAndPlay(int frame);
  void play();
  void stop();
  bool playing() const { return playing_; }
  // Runs when the clip enters `frame` (1-based), from then on; it replaces the
  // frame's earlier script, and an empty one removes it.
  void addFrameScript(int frame, std::function<void()> script);
  // A named child clip, with a timeline of its own; null when there is none.
  Clip* childClip(std::string_view name);
  // A named layer, for code to hide; null when there is none. The clip never
  // changes the visibility, alpha or position of what this returns.
  DisplayObject* layer(std::string_view name);
  // Holds every picture of a named layer on one cell; nullopt lets the keys
  // choose again. Applies from the next frame shown.
  void pinCell(std::string_view name, std::optional<int> cell);

  // Advances every playing clip by one frame. The frame loop calls it.
  static void advancePlaying();

 private:
  struct Impl;
  Clip(std::shared_ptr<const ClipData> data, const ClipLayer* timeline);
  void enter(int frame);
  void holdForOneFrame();

  std::unique_ptr<Impl> impl_;
  int frame_ = 0;
  bool playing_ = false;
  std::int64_t heldUntilPass_ = 0;  // code moved it: advancing waits for this pass to go by
};

}  // namespace platform
