#pragma once
// The tutorial's guidance: an arrow that points at a control, lessons that wait
// for the player to do what they ask, and the guided visit of the build menu.
// The lessons read the hub's mouse state against the rectangles of the player's
// controls, so they work while the battle is held and those controls are off.
#include "Castles/Dialogue.h"
#include "Engine/SpriteBitmap.h"
#include "LevelDatas/ScriptCommand.h"

class PlayerCastle;

class TutorialGuide {
 public:
  // The arrow, hidden, on `frontLayer`. `skipPauseUpgrade` is the computer
  // castle's: while set, its script runs on although the build menu is open.
  TutorialGuide(platform::Container* mainMC, platform::Container* frontLayer, Dialogue& dialogue,
                bool& skipPauseUpgrade);
  TutorialGuide(const TutorialGuide&) = delete;
  TutorialGuide& operator=(const TutorialGuide&) = delete;

  // COMMAND_MSG_TUTORIAL: the balloon without a tail, and the arrow where the code points.
  void beginLesson(const ScriptCommand& command);
  bool runLesson(const ScriptCommand& command);
  // COMMAND_TUTORIAL_UPGRADE: build the farm, then close the menu.
  void beginUpgradeStep(const ScriptCommand& command);
  bool runUpgradeStep(const ScriptCommand& command);

  void hideArrow() { arrowTutorial.setVisible(false); }
  // The arrow's animation, every frame.
  void update() { arrowTutorial.update(); }
  void destroy() { arrowTutorial.destroy(); }

  SpriteBitmap arrowTutorial;

 private:
  // Whether the action a lesson waits for has happened; false for a lesson that
  // waits for the end of its message.
  bool actionDone(std::uint32_t code, PlayerCastle& player);
  bool waitsForAction(std::uint32_t code) const;
  void pointAt(bool mirrored, double anchorX, double anchorY);
  void finish();

  Dialogue& dialogue_;
  bool& skipPauseUpgrade_;
  // A press on the power spell's button seen during its lesson: the cast it
  // makes comes with the release, after the press.
  bool spell2Pressed_ = false;
};
