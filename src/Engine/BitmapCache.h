#pragma once
// The shared cache of sprite sheets (plain or tinted) and plain rectangles, held
// in Defines::bitmapCache. Each picture is made once per run and then only read:
// every sprite that uses a sheet shows its frames straight from the one copy.
//
// Keys: an untinted sheet is cached under its asset's name; a tinted one under
// the name followed by the tint's numbers; a plain rectangle under
// "createdBitmap" with its size and its colour as drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/ResourcePool.h"
#include "Platform/Color.h"
#include "Platform/Pixels.h"
#include "Utils/MovieClip/MovieClipUtils.h"

namespace MovieClipUtils {

bool checkBitmapCache(std::string_view key);

// The asset's sheet, tinted by `color` when one is given: made on the first
// request, shared from then on.
std::shared_ptr<const platform::PixelBuffer> addBitmap(const PictureAsset& graphic,
                                                       const std::optional<platform::ColorTransform>& color = {});

// A rectangle of one colour: ARGB when `transparent`, else RGB made opaque. The
// colour as drawn is part of the key, so an opaque and a see-through request of
// the same number are two pictures. A negative size counts as 0.
std::shared_ptr<const platform::PixelBuffer> createBitmap(int width, int height, std::uint32_t color,
                                                          bool transparent = true);

}  // namespace MovieClipUtils
