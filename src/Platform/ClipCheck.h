#pragma once
// The rules a clip keeps before it ships, checked by playing it in the game's
// own player: nothing drawn on its first and last two frames (unless the clip
// says otherwise), no jump where the game repeats a stretch of it, and no more
// than about 200 pictures drawn in any frame.
#include <memory>
#include <string>
#include <vector>

#include "Platform/ClipData.h"

namespace platform {

inline constexpr int kMostDrawsPerFrame = 200;

struct ClipReport {
  int busiestFrame = 1;
  int mostDraws = 0;
  std::vector<std::string> faults;  // "frame 2 draws 3 pictures; ..."
};

ClipReport checkClip(const std::shared_ptr<const ClipData>& data);

// The pictures a tree draws: images shown, and not made transparent by
// themselves or an ancestor.
int countDraws(const DisplayObject& root);

}  // namespace platform
