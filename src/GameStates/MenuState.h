#pragma once
// The main menu: PLAY, MORE GAMES and CREDITS over the title background. Coming
// back (TYPE_BACK) the buttons slide in from the right and leave to the left;
// after a replayed tutorial (TYPE_NEXT) they come from the left, leave to the
// right, and the menu music starts again.
#include "GUI/SpriteHighlightTextButton.h"
#include "GameStates/MenuScreen.h"

class MenuState : public MenuScreen {
 public:
  static constexpr unsigned TYPE_BACK = 0;
  static constexpr unsigned TYPE_NEXT = 1;

  MenuState(platform::Container* mainMC, unsigned type);

  void init() override;
  void enableButtons(bool enabled);
  void destroy() override;
  void playHandler();
  void moreGamesHandler();
  void creditsHandler();

  unsigned type;
  std::unique_ptr<SpriteHighlightTextButton> playButton, moreGamesButton, creditButton;

 protected:
  void finishedAnimation() override { enableButtons(true); }
};
