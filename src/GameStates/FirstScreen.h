#pragma once
// The screen the game opens with: the sponsor's splash in the portal build,
// the maker's logo scene otherwise (also when the portal's client failed).
#include <memory>

#include "Engine/GameState.h"

std::unique_ptr<GameState> makeFirstScreen(platform::Container* gameLayer);
