#pragma once
// The computer castle's speech balloon: a balloon with a tail pointing at the
// speaker (the enemy on the right, the player on the left, or nobody), a
// typewriter text of two rows, and the click catcher that lies over the whole
// battle while a clickable message runs, so the player's clicks hurry the
// message along instead of reaching the controls beneath.
//
// A clickable message takes two clicks when the first comes while it is being
// typed (the first shows it whole, the second closes it) and one later on; it
// closes by itself once its hold is over. A message that is not clickable takes
// no clicks and leaves the player's controls free.

#include "Engine/SpriteBitmap.h"
#include "Engine/TimedText.h"
#include "GUI/SpriteText.h"
#include "LevelDatas/ScriptCommand.h"

class Dialogue {
 public:
  enum class Speaker { Enemy, Ally, Nobody };

  // The balloon, its tails and the text on `uiLayer`; the catcher, disabled, on
  // top of `gameLayer` (after every battle layer).
  Dialogue(platform::Container* mainMC, platform::Container* uiLayer, platform::Container* gameLayer);
  ~Dialogue();
  Dialogue(const Dialogue&) = delete;
  Dialogue& operator=(const Dialogue&) = delete;

  // Balloon, tails and text shown or hidden together; the text is emptied either way.
  void setDialogVisible(bool value);
  void setMSGFixerEnabled(bool enabled);

  // A message of the enemy, the player or nobody.
  void beginMessage(const ScriptCommand& command, Speaker speaker);
  // True once the message is over (closed by a click or at the end of its hold).
  bool runMessage(const ScriptCommand& command);
  // A tutorial lesson's balloon: no tail, and the catcher stays off whatever
  // the command says (the lesson reads the hub's click instead).
  void beginLesson(const ScriptCommand& command);
  // The battle is decided: no balloon, no catcher, whatever was being said.
  void silence();

  // Balloon, tails and typewriter, once a frame while the script runs.
  void update();
  void destroy();

  SpriteText textBallon;
  SpriteText textBallonPointerAlly;
  SpriteText textBallonPointerEnemy;
  TimedText textBallonText;
  SpriteBitmap msgFixer;
  bool msgFixerButtonReady = false;

 private:
  void onMSGHandler();
  // The catcher on or off, with no click caught yet.
  void armCatcher(bool enabled);
  void type(const ScriptCommand& command);
};
