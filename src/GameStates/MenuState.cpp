/*
 * Builds the title menu's three buttons as one column and slides them in, disabled until
 * finishedAnimation turns them on. PLAY and CREDITS each hand a freshly made state to leaveFor,
 * whereas MORE GAMES changes no state.
 */
#include "GameStates/MenuState.h"

#include "Engine/Defines.h"
#include "GUI/TitleButton.h"
#include "GameStates/CreditsState.h"
#include "GameStates/MenuPlayState.h"

MenuState::MenuState(platform::Container* mainMC, unsigned typeValue) : MenuScreen(mainMC), type(typeValue) {}

void MenuState::init() {
  addBackdrop(true);
  const bool back = type == TYPE_BACK;
  // On the way back the music is left as it is.
  if (!back) Defines::playMenuTrack();
  playButton = makeTitleButton(mainMC, mainMC, "PLAY", [this] { playHandler(); });
  moreGamesButton = makeTitleButton(mainMC, mainMC, "MORE GAMES", [this] { moreGamesHandler(); });
  creditButton = makeTitleButton(mainMC, mainMC, "CREDITS", [this] { creditsHandler(); });
  enableButtons(false);
  addColumn({playButton.get(), moreGamesButton.get(), creditButton.get()}, back);
  addLinkButtons();
  slideIn(*playButton);
}

// Dereferences all three buttons, so it may run only after init has made them and before destroy
// resets them.
void MenuState::enableButtons(bool enabled) {
  for (SpriteHighlightTextButton* button : {playButton.get(), moreGamesButton.get(), creditButton.get()}) {
    button->setEnabled(enabled);
  }
}

void MenuState::destroy() {
  MenuScreen::destroy();
  playButton.reset();
  moreGamesButton.reset();
  creditButton.reset();
}

void MenuState::playHandler() { leaveFor(std::make_unique<MenuPlayState>(mainMC, MenuPlayState::TYPE_NEXT)); }

// Opens the further games and stays.
void MenuState::moreGamesHandler() { Defines::goToMoreGames(); }

void MenuState::creditsHandler() { leaveFor(std::make_unique<CreditsState>(mainMC)); }
