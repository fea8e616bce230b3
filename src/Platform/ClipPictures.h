#pragma once
// The pictures that clips draw: one table that gives each picture's cells and
// pivot, {"rock": [4, 8, 8], ...}, and one PNG strip per picture, found under
// "parts/NAME.png" beside the table. Each picture is decoded once, when a clip
// first names it, and shared by every clip after.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Clip.h"

namespace platform {

// Decodes the picture at a path beside the table; null when there is none.
using PictureLoader = std::function<std::shared_ptr<const PixelBuffer>(std::string_view path)>;

struct PictureTable {
  PictureResolver resolver;  // empty on failure
  std::string error;         // names the table's entry that is wrong
};

PictureTable readPictureTable(std::span<const std::byte> json, PictureLoader load);

}  // namespace platform
