#pragma once
// The play menu: LOAD GAME (once the tutorial is won), NEW GAME, TUTORIAL (once
// the tutorial is won) and BACK. Unlike the main menu, its buttons work while
// they still slide in. NEW GAME wipes the stored progress at once, without
// asking, and tells the story from the start.
#include "GUI/SpriteHighlightTextButton.h"
#include "GameStates/MenuScreen.h"

class MenuPlayState : public MenuScreen {
 public:
  // The directions are the main menu's mirrored: TYPE_BACK slides in from the
  // left and out to the right, TYPE_NEXT in from the right and out to the left.
  static constexpr unsigned TYPE_BACK = 0;
  static constexpr unsigned TYPE_NEXT = 1;

  MenuPlayState(platform::Container* mainMC, unsigned type);

  void init() override;
  void enableButtons(bool enabled);
  void destroy() override;
  void newGameHandler();
  void loadGameHandler();
  void tutorialGameHandler();
  void backGameHandler();

  unsigned type;
  std::unique_ptr<SpriteHighlightTextButton> loadGameButton, newGameButton, tutorialButton, backButton;

 protected:
  void finishedAnimation() override { enableButtons(true); }
};
