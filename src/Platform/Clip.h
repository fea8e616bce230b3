#pragma once
// Timeline clips: keyframed layers read from JSON, where frame n depends on n
// alone, so any frame can be shown at once. Frames count from 1; asking for 0
// shows frame 1. A frame script runs at once when the clip enters its frame, and
// only when the frame changes. A named child clip plays or stops on a timeline of
// its own; playing clips advance one frame per frame of the program.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Display.h"

namespace platform {

// A clip's parsed layers, shared by every clip made from it.
class ClipData;

// A picture that clips draw: a strip of equal cells and the point it turns about.
struct ClipPicture {
  std::shared_ptr<const PixelBuffer> pixels;
  int cells = 1;
  float pivotX = 0;
  float pivotY = 0;
};

// Finds a picture that a clip names; one without pixels when there is none.
using PictureResolver = std::function<ClipPicture(std::string_view name)>;

struct ClipParseResult {
  std::shared_ptr<const ClipData> data;  // null on failure
  std::string error;                     // names the file's field that is wrong
};

// Parses a clip. Every picture it names is resolved now, so a clip is ready
// before it first plays.
ClipParseResult parseClip(std::span<const std::byte> json, const PictureResolver& pictures);

class Clip : public Container {
 public:
  explicit Clip(std::shared_ptr<const ClipData> data);
  ~Clip() override;

  int totalFrames() const;
  int currentFrame() const { return frame_; }
  // Shows the frame and stops there.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void play();
  void stop();
  bool playing() const { return playing_; }
  // Runs when the clip enters `frame` (1-based), from then on.
  void addFrameScript(int frame, std::function<void()> script);
  // A named child clip, with a timeline of its own; null when there is none.
  Clip* childClip(std::string_view name);
  // A named layer, for code to hide or pin; null when there is none.
  DisplayObject* layer(std::string_view name);

  // Advances every playing clip by one frame. The frame loop calls it.
  static void advancePlaying();

 private:
  struct Impl;
  void show(int frame);
  std::unique_ptr<Impl> impl_;
  int frame_ = 0;
  bool playing_ = false;
};

}  // namespace platform
