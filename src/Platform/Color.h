#pragma once
// Colour transforms: each channel is multiplied, then offset (0..255), the way the
// game's tints and fades are described. A solid tint sets every colour multiplier
// to 0 and lets the offsets give the colour; alpha is kept.
#include <cstdint>

namespace platform {

struct ColorTransform {
  float redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  float redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  // Every pixel becomes `rgb` (0xRRGGBB), keeping its alpha.
  static ColorTransform solid(std::uint32_t rgb) { return tint(rgb, 1.0f); }
  // A colour-matrix tint of `rgb` at `strength` (0 = none, 1 = solid).
  static ColorTransform tint(std::uint32_t rgb, float strength) {
    const float keep = 1.0f - strength;
    return {keep,
            keep,
            keep,
            1,
            strength * static_cast<float>((rgb >> 16) & 0xFF),
            strength * static_cast<float>((rgb >> 8) & 0xFF),
            strength * static_cast<float>(rgb & 0xFF),
            0};
  }
  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Only scales the colours down: a renderer can do that without a copy.
  bool isPlainModulation() const {
    return redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0 && redMultiplier <= 1 &&
           greenMultiplier <= 1 && blueMultiplier <= 1 && redMultiplier >= 0 && greenMultiplier >= 0 &&
           blueMultiplier >= 0;
  }
  // `inner` applied first, then this.
  ColorTransform concat(const ColorTransform& inner) const {
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            alphaMultiplier * inner.alphaMultiplier,
            redMultiplier * inner.redOffset + redOffset,
            greenMultiplier * inner.greenOffset + greenOffset,
            blueMultiplier * inner.blueOffset + blueOffset,
            alphaMultiplier * inner.alphaOffset + alphaOffset};
  }
  bool operator==(const ColorTransform&) const = default;
};

// An outer glow drawn around an object's opaque pixels.
struct Glow {
  std::uint32_t color = 0xFFFFFF;
  float alpha = 1;
  int blur = 6;        // pixels the glow reaches out
  float strength = 2;  // how solid it is near the shape
  bool operator==(const Glow&) const = default;
};

enum class BlendMode { Normal, Add };

}  // namespace platform
