/*
 * Plays a clip through its frames on a real Clip and collects readable faults instead of stopping
 * at the first. Counting and loop comparison share one tree walk, eachImage, which carries the
 * transform and alpha down from the root, so both judge what reaches the stage and not an image's
 * own settings.
 */
#include "Platform/ClipCheck.h"

#include <cmath>
#include <optional>

namespace platform {
namespace {

// What one image puts on the stage. Differences below these are no jump anyone sees.
struct Drawn {
  Affine transform;
  float alpha;
  IntRect source;
};
constexpr float kSamePlace = 0.05f;   // px
// Small because it is multiplied by the picture's size: 0.001 over 100 px moves an edge by 0.1 px.
constexpr float kSameShape = 0.001f;  // of the transform's scale and turn
// Half of one step of an 8-bit alpha channel.
constexpr float kSameAlpha = 0.5f / 255.0f;

template <typename Visit>
void eachImage(const DisplayObject& object, const Affine& parent, float alpha, const Visit& visit) {
  // A hidden container ends the walk here for everything beneath it.
  if (!object.visible()) return;
  const Affine transform = parent * object.localTransform();
  // Alphas multiply down the tree: a half-transparent image in a half-transparent container shows
  // at 0.25.
  const float shown = alpha * object.alpha();
  if (const auto* image = dynamic_cast<const Image*>(&object)) {
    visit(*image, transform, shown);
  } else if (const Container* container = object.asContainer()) {
    for (const DisplayObject* child : container->children()) eachImage(*child, transform, shown, visit);
  }
}

// Whether an image shown at this alpha puts any pixel on the stage.
bool draws(const Image& image, float alpha) {
  const IntRect source = image.sourceRect();
  return alpha > 0 && source.w > 0 && source.h > 0 && image.pixels();
}

// Every image of the tree in drawing order; nothing where an image draws nothing.
std::vector<std::optional<Drawn>> drawing(const Clip& clip) {
  std::vector<std::optional<Drawn>> out;
  eachImage(clip, Affine{}, 1.0f, [&out](const Image& image, const Affine& transform, float alpha) {
    if (draws(image, alpha)) {
      out.push_back(Drawn{transform, alpha, image.sourceRect()});
    } else {
      out.emplace_back();
    }
  });
  return out;
}

// Two empty entries match, and an empty one never matches a drawn one. Cells lie side by side in a
// strip at full height, so the source's x and width are enough to tell them apart.
bool same(const std::optional<Drawn>& a, const std::optional<Drawn>& b) {
  if (!a || !b) return !a && !b;
  const Affine &s = a->transform, &t = b->transform;
  return std::fabs(s.tx - t.tx) < kSamePlace && std::fabs(s.ty - t.ty) < kSamePlace &&
         std::fabs(s.a - t.a) < kSameShape && std::fabs(s.b - t.b) < kSameShape && std::fabs(s.c - t.c) < kSameShape &&
         std::fabs(s.d - t.d) < kSameShape && std::fabs(a->alpha - b->alpha) < kSameAlpha &&
         a->source.x == b->source.x && a->source.w == b->source.w;
}

std::string pictures(int n) { return std::to_string(n) + (n == 1 ? " picture" : " pictures"); }

}  // namespace

int countDraws(const DisplayObject& root) {
  int count = 0;
  eachImage(root, Affine{}, 1.0f, [&count](const Image& image, const Affine&, float alpha) {
    if (draws(image, alpha)) ++count;
  });
  return count;
}

ClipReport checkClip(const std::shared_ptr<const ClipData>& data) {
  ClipReport report;
  Clip clip(data);
  const int frames = clip.totalFrames();
  for (int frame = 1; frame <= frames; ++frame) {
    clip.gotoAndStop(frame);
    const int draws = countDraws(clip);
    // The strict comparison keeps the earliest of equally busy frames.
    if (draws > report.mostDraws) report.mostDraws = draws, report.busiestFrame = frame;
    // With 10 frames these are 1, 2, 9 and 10; a clip of four frames or fewer is all ends.
    const bool end = frame <= 2 || frame >= frames - 1;
    if (data->emptyEnds && end && draws > 0) {
      report.faults.push_back("frame " + std::to_string(frame) + " draws " + pictures(draws) +
                              "; the first and last two frames must be empty");
    }
  }
  // Exactly the limit passes. Only the busiest frame is reported, however many exceed it.
  if (report.mostDraws > kMostDrawsPerFrame) {
    report.faults.push_back("frame " + std::to_string(report.busiestFrame) + " draws " + pictures(report.mostDraws) +
                            "; at most " + std::to_string(kMostDrawsPerFrame));
  }
  for (const auto& [first, last] : data->loops) {
    clip.gotoAndStop(first);
    const auto start = drawing(clip);
    // The game goes from the last frame back to the first, so the frame that would have followed
    // must look like the first. For a loop 10-20, frame 21 is compared with frame 10.
    clip.gotoAndStop(last + 1);
    const auto after = drawing(clip);
    for (std::size_t i = 0; i < start.size(); ++i) {
      if (same(start[i], after[i])) continue;
      report.faults.push_back("loop " + std::to_string(first) + "-" + std::to_string(last) + " jumps: frame " +
                              std::to_string(last + 1) + " differs from frame " + std::to_string(first) +
                              " in picture " + std::to_string(i + 1) + " of " + std::to_string(start.size()));
      // One fault a loop is enough, since a jump usually shows in many pictures at once.
      break;
    }
  }
  return report;
}

}  // namespace platform
