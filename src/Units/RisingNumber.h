#pragma once
// The battle's rising numbers, the damage over a hit unit or castle and the
// gains over a producing building, all taken the same way from a text pool.
#include <string_view>

#include "Engine/ResourcePool.h"

class GenericPooler;
class UpMovingText;
namespace platform {
class Container;
}

// Takes a number from `pool`; a new one joins the text layer, the battle
// objects and the text depth sort, with its glyph sheet of `cells` cells. New
// or reused, it starts a one-second life rising and slowing down and shows
// `text`; the caller places it. Null without a pool.
UpMovingText* takeRisingNumber(GenericPooler* pool, platform::Container* mainMC, unsigned owner,
                               const PictureAsset& font, int cells, std::string_view text);
