#include "GameStates/FirstScreen.h"

#include "GameStates/LogoState.h"
#include "GameStates/MainMenu.h"

std::unique_ptr<GameState> makeFirstScreen(platform::Container* gameLayer) {
  return std::make_unique<LogoState>(gameLayer);
}

// Until the menus exist, the logo scene plays again.
std::unique_ptr<GameState> makeMainMenu(platform::Container* gameLayer) {
  return std::make_unique<LogoState>(gameLayer);
}
