#pragma once
// The pictures of each spell id: the tile of 51 x 54 (frame 0 greyed, 1 ready)
// that the spell button and the spell card show, and its small copy that the
// hero panels and the enemy's spell frame show.
#include "Engine/ResourcePool.h"
#include "LevelDatas/Identifiers.h"

namespace SpellIcons {

struct Row {
  LevelIdentifiers::SpellId id;
  const PictureAsset* tile;
  const PictureAsset* small;
};

// The spell's pictures, or null for an id that names no spell.
const Row* find(unsigned spellId);

}  // namespace SpellIcons
