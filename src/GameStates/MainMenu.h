#pragma once
// The main menu, which the logo scene opens when it ends.
#include <memory>

#include "Engine/GameState.h"

std::unique_ptr<GameState> makeMainMenu(platform::Container* gameLayer);
