/*
 * Builds a column of four buttons on the slide-in and slide-out that MenuScreen provides. Each
 * handler makes the next screen and hands it to leaveFor(), which has it installed after the
 * column has slid out.
 */
#include "GameStates/MenuPlayState.h"

#include "GUI/TitleButton.h"
#include "GameStates/Battle.h"
#include "GameStates/IntroState.h"
#include "GameStates/MenuSelectStage.h"
#include "GameStates/MenuState.h"
#include "LevelDatas/Levels.h"
#include "LevelDatas/PersistentData.h"

MenuPlayState::MenuPlayState(platform::Container* mainMC, unsigned typeValue) : MenuScreen(mainMC), type(typeValue) {}

void MenuPlayState::init() {
  addBackdrop(true);
  loadGameButton = makeTitleButton(mainMC, mainMC, "LOAD GAME", [this] { loadGameHandler(); });
  newGameButton = makeTitleButton(mainMC, mainMC, "NEW GAME", [this] { newGameHandler(); });
  tutorialButton = makeTitleButton(mainMC, mainMC, "TUTORIAL", [this] { tutorialGameHandler(); });
  backButton = makeTitleButton(mainMC, mainMC, "BACK", [this] { backGameHandler(); });
  // Usable at once, before the slide: the tutorial's two buttons only once it is won.
  enableButtons(true);
  // Set before addColumn(), which gives hidden buttons no row: without TUTORIAL, BACK moves up
  // from the fourth row to the third, y = 388.
  tutorialButton->setVisible(PersistentData::tutorialFinished);

  addColumn({loadGameButton.get(), newGameButton.get(), tutorialButton.get(), backButton.get()}, type == TYPE_NEXT);
  addLinkButtons();
  // The leader's arrival enables the buttons a second time, through finishedAnimation().
  slideIn(*newGameButton);
}

void MenuPlayState::enableButtons(bool enabled) {
  newGameButton->setEnabled(enabled);
  backButton->setEnabled(enabled);
  loadGameButton->setEnabled(enabled && PersistentData::tutorialFinished);
  tutorialButton->setEnabled(enabled && PersistentData::tutorialFinished);
}

void MenuPlayState::destroy() {
  // The base class still reaches the buttons through its slider list, so it goes first and they
  // are freed afterwards.
  MenuScreen::destroy();
  loadGameButton.reset();
  newGameButton.reset();
  tutorialButton.reset();
  backButton.reset();
}

void MenuPlayState::newGameHandler() {
  PersistentData::resetData();
  leaveFor(std::make_unique<IntroState>(mainMC));
}

void MenuPlayState::loadGameHandler() { leaveFor(std::make_unique<MenuSelectStage>(mainMC)); }

void MenuPlayState::tutorialGameHandler() { leaveFor(makeBattle(mainMC, std::make_shared<LevelDataTutorial>())); }

void MenuPlayState::backGameHandler() { leaveFor(std::make_unique<MenuState>(mainMC, MenuState::TYPE_BACK)); }
