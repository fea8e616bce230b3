#pragma once
// The one game object: it owns the current screen and the only frame callback of
// the game, turns raw presses into the hub's mouse flags, runs the pause menu
// while the game is paused and shows the sound toggle outside battles.
//
// The mouse model. A press on the game layer sets `mouseClicked` and, unless the
// previous press is still protected, arms a click; the frame step after the
// screen's update turns an armed click into `mouseJustClicked`, true for exactly
// one update. A release anywhere (over the sound toggle, the pause layer, outside
// the window, or by losing focus) ends the press. A press held across a screen
// switch is swallowed until its release.
#include <memory>
#include <vector>

#include "Engine/GameState.h"

class HeroRoster;
class SoundCollection;
class SpriteBitmap;
class SpriteHighlightButton;
class SpriteHighlightTextButton;

class Game : public GameHost {
 public:
  Game(platform::Container* mainMC, std::unique_ptr<GameState> state);
  ~Game() override;

  void onEnterFrame();
  void setState(std::unique_ptr<GameState> state) override;
  GameState* currentState() const override { return currentState_.get(); }

  void resumeHandler();
  void moreGamesHandler();
  void onSoundHandler();
  void surrenderHandler();
  void onAndroidHandler();

  platform::Container* mainMC = nullptr;
  std::unique_ptr<HeroRoster> heroDefinitions;
  bool mouseProtection = false;
  bool mouseLock = false;
  // Whether a press waits for the frame step to arm its click.
  enum class PressState : unsigned { Idle = 0, Pending = 1 };
  PressState states = PressState::Idle;

  std::unique_ptr<SpriteHighlightTextButton> moreGames, resume, sound, surrender;
  std::unique_ptr<SpriteHighlightButton> androidButton;
  std::unique_ptr<SpriteBitmap> soundButton;

 private:
  void clickHandler();
  void mouseUpHandler();
  void mouseFrameStep();
  void updatePauseMenu();
  void updateSoundToggle();
  void createPauseMenu();
  void createSoundToggle();

  std::unique_ptr<GameState> currentState_;
  // Screens replaced during this frame; freed at the start of the next, once no
  // callback of theirs can still be running.
  std::vector<std::unique_ptr<GameState>> retired_;
  std::unique_ptr<SoundCollection> sounds_;
  bool soundToggleShown_ = false;
  bool justClickedShown_ = false;
  platform::ListenerId pressListener_ = 0, releaseListener_ = 0;
};
