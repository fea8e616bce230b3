#pragma once
// The battle screen: one battle of one level, from the frozen opening, in which
// the computer castle runs its start list while the player's controls are off,
// through the running battle to the win or loss popup, the fade-out and the
// next screen. It owns the battle's layers, lists and pools (BattleLayers), its
// own HUD (BattleHud) and both castles, and publishes them in the hub while the
// battle lasts.
//
// One battle frame: the pause and sound buttons, the player's castle, the
// computer's castle, every battle object in use (not while the build menu is
// open), the vision pass, the depth sort four times a second, one step of the
// match, the HUD texts.
#include <memory>

#include "Castles/IACastle.h"
#include "Castles/PlayerCastle.h"
#include "Engine/GameState.h"
#include "GameStates/BattleHud.h"
#include "GameStates/BattleLayers.h"
#include "LevelDatas/LevelData.h"

class LossPopup;
class Spell;
class WinPopup;

// The match. Each state keeps its number, which logs and other objects show.
enum class MatchState : unsigned {
  Ready = 0,       // released: one frame before the clock runs
  Running = 1,     // the clock runs; a fallen castle decides the match
  PlayerWon = 2,   // the win steps
  PlayerLost = 3,  // the loss steps (also by surrender)
  Popup = 5,       // a popup is up
  ClosingWin = 6,  // the enemy's end list and the loser's flag, then the win popup
  ClosingLoss = 7,
  Continue = 8,  // the popups' choices: the fade-out to the next screen
  Retry = 9,
  Exit = 10,
  Opening = 900,           // freeze everything
  WaitingForScript = 901,  // the computer's start list runs
};

class PlayState : public GameState, public BattleScreen {
 public:
  PlayState(platform::Container* mainMC, std::shared_ptr<LevelData> levelData);
  ~PlayState() override;

  void init() override;
  void update() override;
  // Releases everything the battle made and empties the hub's battle slots.
  void destroy() override;
  BattleScreen* battleScreen() override { return this; }

  const LevelData& level() const override { return *levelData; }
  bool surrenderAllowed() const override;
  void surrender() override { state = MatchState::PlayerLost; }

  // Freezes (true) or releases (false) the battle: the player's controls, the
  // castles' click areas and every unit.
  void disableAll(bool value);
  // Offers each living unit of `a` every living unit of `b` that it sees, and back.
  static void manageCollisionRadius(std::vector<SpriteBasic*>& a, std::vector<SpriteBasic*>& b);
  // The roster's heroes as the stored progress unlocks them.
  static void updateAvailableCharacters();
  // A spell of the level for a side, with or without the power intro.
  std::unique_ptr<Spell> createSpell(unsigned spellid, unsigned owner, bool powerMagic) const;

  // The popups' choices only set the state; the battle acts on it.
  void winHandler() { state = MatchState::Continue; }
  void retryHandler() { state = MatchState::Retry; }
  void cancelHandler() { state = MatchState::Exit; }
  void winTweenHandler();
  void retryTweenHandler();
  void cancelTweenHandler();
  void pauseHandler();

  std::shared_ptr<LevelData> levelData;
  MatchState state = MatchState::Opening;
  std::unique_ptr<PlayerCastle> castleBlue;
  std::unique_ptr<IACastle> castleRed;
  double currentTime = 0;  // the battle clock, in seconds; the win popup runs it down
  unsigned frameNumber = 0;
  bool checkCollissions = false;  // this frame sorts by depth
  int offset = 0;                 // gameMC's children below the sorted ones

  std::unique_ptr<BattleLayers> layers;
  std::unique_ptr<BattleHud> hud;
  std::unique_ptr<WinPopup> winPopup;
  std::unique_ptr<LossPopup> lossPopup;

 private:
  void fillLevel();
  void matchStep();
  void endSteps(bool playerWon);
  void showWinPopup();
  void showLossPopup();
  void fadeOut(void (PlayState::*next)());
  void updateEntities();
  void sortByDepth();

  bool leaving_ = false;  // the fade-out has begun: the next screen comes once
};
