#pragma once
// A clip file as the player reads it: layers back to front, each a picture, a
// wash, a group or a child clip, with fields that are numbers or keys on the
// layer's own clock, and rules that give the copies of a repeated layer their
// offsets. Parsed once (ClipParse.cpp) and shared by every clip made from it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Clip.h"
#include "Platform/Geometry.h"

namespace platform {

// How a value travels into its key.
enum class Easing { Linear, In, Out, Smooth, Hold };

struct ClipKey {
  float frame = 0;
  float value = 0;
  Easing easing = Easing::Linear;
};

// A field that is one number, or keys in time order. Before the first key the
// first value holds, after the last the last.
struct ClipTrack {
  float constant = 0;
  std::vector<ClipKey> keys;

  float at(float t) const;
};

// The offsets a copy can take. Position, start and rotation are added; scale
// and the two reaches multiply.
enum class CopyField { X, Y, Start, Scale, Rotation, ReachX, ReachY };
inline constexpr int kCopyFields = 7;

struct CopyRule {
  std::vector<float> each;                   // copy i takes entry i, wrapping
  std::optional<std::array<float, 2>> vary;  // scattered evenly over [low, high]
  float step = 0;                            // copy i adds i times this
};

enum class LayerKind { Picture, Wash, Group, ChildClip };

// Wash rectangles default to the stage and 20 px all round, so a shake never
// uncovers an edge.
inline constexpr Rect kStageAndMargin{-20, -20, 840, 520};

struct ClipLayer {
  LayerKind kind = LayerKind::Group;
  std::string name;  // code finds the layer (or the child clip) by it

  ClipPicture picture;                // Picture
  std::optional<std::uint32_t> tint;  // 0xRRGGBB multiplied in: a picture's tint, a wash's colour
  Rect rect = kStageAndMargin;        // Wash
  bool add = false;                   // additive blending

  std::vector<ClipLayer> layers;                  // a group's or child clip's own layers
  std::string part;                               // ...or the part it uses
  const std::vector<ClipLayer>* group = nullptr;  // whichever of the two; set once every part is read
  int frames = 0;                                 // ChildClip: the length of its own timeline

  int start = 0;
  std::optional<int> life;
  std::optional<int> loop;
  ClipTrack x, y, scale{1}, scaleX{1}, scaleY{1}, rotation, alpha{1}, cell;

  int repeat = 1;
  std::array<CopyRule, kCopyFields> copies;

  // Copy i's offset for a field. `serial` numbers the copy among all copies of
  // the layer in the clip, so that copies inside each copy of a repeated group
  // scatter differently, and the same way every time.
  float offset(CopyField field, int i, std::int64_t serial) const;
};

class ClipData {
 public:
  ClipData() = default;
  ClipData(const ClipData&) = delete;  // layers point into each other and into the parts
  ClipData& operator=(const ClipData&) = delete;

  int frames = 1;
  std::vector<ClipLayer> layers;
  std::map<std::string, std::vector<ClipLayer>, std::less<>> parts;

  // For artists and the asset check: the frames a filmstrip shows by default,
  // stretches [first, last] that the game repeats (frame last + 1 must look
  // like first), and whether the first and last two frames must stay empty.
  std::vector<int> filmstrip;
  std::vector<std::array<int, 2>> loops;
  bool emptyEnds = true;
};

}  // namespace platform
