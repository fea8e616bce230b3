#pragma once
// The help card that opens every campaign battle: a veil over the battle, a
// picture of what the level is about, and CONTINUE. It lives on the battle's
// help layer, which is shown only while a card is up.
#include "Engine/SpriteBitmap.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "LevelDatas/ScriptCommand.h"

class HelpPopup {
 public:
  // Builds the card, hidden, on `helpLayer`.
  HelpPopup(platform::Container* mainMC, platform::Container* helpLayer);
  HelpPopup(const HelpPopup&) = delete;
  HelpPopup& operator=(const HelpPopup&) = delete;

  void showHelpMenu();
  void hideHelpMenu();
  // CONTINUE: the card goes and the command may end.
  void tutorialPopupHandler();

  // COMMAND_HELP_SCREEN: shows the command's picture; over in the first frame
  // after CONTINUE.
  void begin(const ScriptCommand& command);
  bool run() const { return tutorialHelpButtonPressed; }

  // CONTINUE, while the card is up.
  void update();
  void destroy();

  platform::Container tutorialPopup;
  SpriteBitmap tutorialPopupBackground;
  SpriteBitmap tutorialPopupImage;
  SpriteHighlightTextButton tutorialPopupButton;
  bool tutorialHelpButtonPressed = false;

 private:
  platform::Container* helpLayer_;
};
