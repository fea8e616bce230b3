/*
 * Compares the distribution mode with a single value and gives the caller ownership of the newly
 * built screen.
 */
#include "GameStates/FirstScreen.h"

#include "Engine/Defines.h"
#include "GameStates/LogoState.h"
#include "GameStates/OstravelleState.h"

std::unique_ptr<GameState> makeFirstScreen(platform::Container* gameLayer) {
  if (Defines::distributionMode == Defines::OSTRAVELLE_DISTRIBUTION_MODE) {
    return std::make_unique<OstravelleState>(gameLayer);
  }
  return std::make_unique<LogoState>(gameLayer);
}
