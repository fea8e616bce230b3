#pragma once
// The credits: the credits picture and BACK slide in from the right and leave to
// the left for the main menu.
#include "GUI/SpriteHighlightButton.h"
#include "GameStates/MenuScreen.h"

class CreditsState : public MenuScreen {
 public:
  explicit CreditsState(platform::Container* mainMC);

  void init() override;
  void destroy() override;
  void backHandler();

  std::unique_ptr<SpriteBitmap> text;
  std::unique_ptr<SpriteHighlightButton> backButton;

 protected:
  void finishedAnimation() override { backButton->setEnabled(true); }
};
