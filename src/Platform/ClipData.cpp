#include "Platform/ClipData.h"

namespace platform {
namespace {

// Coprime-ish strides per field, so that no two fields of one scatter line up.
constexpr std::array<std::int64_t, kCopyFields> kVaryStride{633, 425, 749, 311, 241, 391, 567};
constexpr std::int64_t kVarySteps = 1024;

float ease(Easing easing, float u) {
  switch (easing) {
    case Easing::Linear:
      return u;
    case Easing::In:
      return u * u;
    case Easing::Out:
      return u * (2 - u);
    case Easing::Smooth:
      return u * u * (3 - 2 * u);
    case Easing::Hold:
      return 0;
  }
  return u;
}

}  // namespace

float ClipTrack::at(float t) const {
  if (keys.empty()) return constant;
  if (t <= keys.front().frame) return keys.front().value;
  for (std::size_t k = 1; k < keys.size(); ++k) {
    const ClipKey& from = keys[k - 1];
    const ClipKey& to = keys[k];
    // Reaching this key means t >= from.frame, so two keys on one frame (a jump) never divide by zero.
    if (t < to.frame)
      return from.value + (to.value - from.value) * ease(to.easing, (t - from.frame) / (to.frame - from.frame));
  }
  return keys.back().value;
}

float ClipLayer::offset(CopyField field, int i, std::int64_t serial) const {
  const auto index = static_cast<std::size_t>(field);
  const CopyRule& rule = copies[index];
  const bool multiplies = field == CopyField::Scale || field == CopyField::ReachX || field == CopyField::ReachY;
  float value = multiplies ? 1.0f : 0.0f;
  if (!rule.each.empty()) value = rule.each[static_cast<std::size_t>(i) % rule.each.size()];
  if (rule.vary) {
    const auto [low, high] = *rule.vary;
    const std::int64_t spot = serial * kVaryStride[index] % kVarySteps;
    value = low + (high - low) * static_cast<float>(spot) / static_cast<float>(kVarySteps);
  }
  return value + static_cast<float>(i) * rule.step;
}

}  // namespace platform
