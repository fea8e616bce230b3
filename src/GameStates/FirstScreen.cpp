#include "GameStates/FirstScreen.h"

#include "GameStates/LogoState.h"

std::unique_ptr<GameState> makeFirstScreen(platform::Container* gameLayer) {
  return std::make_unique<LogoState>(gameLayer);
}
