#pragma once
// The game's asset archive and the pictures in it. Pictures are decoded on first
// use and kept; asking for one that the archive lacks logs the asset's name and
// gives a visible stand-in rather than nothing.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "Engine/ResourcePool.h"
#include "Platform/Archive.h"
#include "Platform/Pixels.h"

namespace assets {

// Opens the archive from its bytes, which must stay alive for the whole run.
void open(std::span<const std::byte> bytes);
const platform::Archive& archive();
std::optional<std::span<const std::byte>> bytesOf(std::string_view path);
// The picture, decoded once.
std::shared_ptr<const platform::PixelBuffer> picture(const PictureAsset& asset);

}  // namespace assets
