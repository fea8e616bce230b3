#pragma once
// What the player sees after winning a battle. The two halves of YOU WIN! bounce
// in, a cheer sounds, 23 villagers leap across from below and fireworks burst
// above; the battle time runs down to zero while the points count up; then
// CONTINUE (and, in the portal build, MORE GAMES) fade in and work.
//
// The score falls linearly from 10,000,000 for a win at 0 s to 0 at 1800 s; a
// win of 1800 s or more shows no score. A score that equals or beats the best
// against the beaten enemy becomes the new best, with the hero who made it, and
// is saved at once; in the portal build it is also sent to the portal, unless
// the battle was quicker than the level allows. The tutorial and debug builds
// record nothing.
//
// The popup's own picture stays empty: every part is an object of its own in
// the battle's popup layer, in stage coordinates.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/SpriteBitmap.h"
#include "Engine/SpriteSheetText.h"
#include "GUI/SpriteHighlightTextButton.h"
#include "GameStates/Firework.h"
#include "LevelDatas/PersistentData.h"

class WinPopup : public SpriteBitmap {
 public:
  enum class WinStep : int { Placed = 0, LetteringIn = 1, Celebrating = 2, Passing = 3, Done = 4 };

  static constexpr double MAX_TIMER = 1800;
  // A win at 0 s; the stored progress accepts no best above it.
  static constexpr double MAX_SCORE = PersistentData::MAX_SCORE;
  static constexpr int FIGURES = 23;
  static constexpr int FIREWORKS = 10;

  // `timeScore` is the battle clock itself: the popup runs it down to zero.
  WinPopup(platform::Container* mainMC, platform::Container* mcToAdd, std::function<void()> okCallback,
           double& timeScore);

  // Places the parts, computes the score and records a new best.
  void init() override;
  void destroy() override;
  // CONTINUE's size.
  double width() const override;
  double height() const override;
  void update() override;

  void uploadScore(unsigned characterID);
  void updateScoreText();
  void textFinished();
  void buttonFinished();
  bool jumpersFinished() const;
  void onOstravelleHandler();

  // The score of a win after `seconds`, a whole number.
  static double scoreFor(double seconds);

  std::unique_ptr<SpriteHighlightTextButton> okButton, ostravelleButton;
  std::unique_ptr<SpriteBitmap> leftText, rightText;
  std::vector<std::unique_ptr<SpriteBitmap>> jumpingNPCS;
  std::vector<std::unique_ptr<Firework>> fireworks;
  std::unique_ptr<SpriteSheetText> timeText, pointText;  // none when no score is shown
  std::function<void()> okCallback;
  platform::Container* mcToAdd;
  WinStep state = WinStep::Placed;
  bool textReady = false;
  int counter = 0;  // the next figure to leap
  double timer = 0, timerTick = 0;
  int counterF = 0;  // the next firework
  double timerF = 0, timerTickF = 0;
  double pointsScore = 0;
  double finalScore = 0;

 private:
  void recordScore(double seconds);
  void launchFigure();
  void launchFirework();

  double& timeScore_;
};
