/*
 * Builds a PlayState for the level and passes on its shared ownership.
 */
#include "GameStates/Battle.h"

#include "GameStates/PlayState.h"

std::unique_ptr<GameState> makeBattle(platform::Container* mainMC, std::shared_ptr<LevelData> level) {
  return std::make_unique<PlayState>(mainMC, std::move(level));
}
