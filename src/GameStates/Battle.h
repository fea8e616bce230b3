#pragma once
// The battle screen on a level. A level outlives the screen that made it and
// every battle that retries it, so it is shared.
#include <memory>

#include "Engine/GameState.h"
#include "LevelDatas/LevelData.h"

std::unique_ptr<GameState> makeBattle(platform::Container* mainMC, std::shared_ptr<LevelData> level);
