#pragma once
// A player made of code: it plays the real game in a GameHarness with nothing
// but the mouse, clicking what it sees where it sees it. It reads the game's
// objects to know what is on the screen and where (as a player's eyes would),
// and never writes to them.
//
// Each screen has its own step (menus, intro, campaign map, ending); a battle
// is played by a Tactics: what to build in which order, when to march out, and
// when to cast. Every click first checks that the pointer there would reach the
// control meant, so a control hidden under another one fails the run.
#include <cstdint>
#include <string>
#include <vector>

#include "Support/GameHarness.h"

class PlayerCastle;
class PlayState;
class SpriteBitmap;
class SpriteButton;

// One level of a building or an upgrade line that the player wants.
struct Wish {
  unsigned id;  // the buy id
  int level;    // the level to reach
};

// How the player fights one battle.
struct Tactics {
  // In the order they are wanted; one that the level does not offer is passed
  // over. The first one that is only short of stock is saved for: nothing
  // after it is bought, and units are trained only from what is left over,
  // unless the castle is threatened.
  std::vector<Wish> builds;
  // The army marches out once it holds this share of the population limit,
  // and comes home when it has shrunk to half of that.
  double attackShare = 0.8;
  // Units trained, best first; a kind the castle cannot train yet is passed over.
  std::vector<unsigned> units;
  // Hold back: train nothing and give no order (the castle is left to fall).
  bool idle = false;
};

// What a battle came to.
struct BattleResult {
  bool won = false;
  double seconds = 0;  // the battle clock when the battle was decided
  double score = 0;    // the win popup's score; 0 after a loss
};

class ScriptedPlayer {
 public:
  // Its screenshots' names begin with `name`.
  ScriptedPlayer(GameHarness& game, std::string name);

  // The loading screen's PLAY, the maker's logo scene and the main menu's
  // PLAY: the play menu is up afterwards.
  void startProgram();
  // NEW GAME, and the intro with the button held: the tutorial battle is up.
  void newGame();
  // LOAD GAME: the campaign map is up.
  void loadGame();

  // The tutorial, lesson by lesson, to its win popup.
  BattleResult playTutorial();
  // A battle to its win or loss popup.
  BattleResult fight(const Tactics& tactics);
  // A battle given up from the pause menu as soon as it runs, to the loss popup.
  BattleResult surrender();

  // The popups' buttons, once they work; each waits for the next screen.
  void continueAfterWin();
  void retry();
  void exitToMap();

  // On the campaign map: the enemy of campaign index 0 to 7, the own hero in
  // the hero chooser (opened by the change-hero button when it is closed), PLAY.
  void chooseEnemy(int index);
  void chooseHero(unsigned hero);
  void startBattle();

  // The ending, with the button held through it, to the campaign map.
  void watchEnding();

  template <class Screen>
  Screen* on() {
    return dynamic_cast<Screen*>(game_.screen());
  }
  // Waits for a screen of the kind; fails the test when it does not come.
  template <class Screen>
  Screen& waitFor(const char* what, double seconds = 60) {
    const bool came = game_.stepUntil([this] { return on<Screen>() != nullptr; }, static_cast<int>(seconds * 60));
    if (!came) fail(std::string("never reached ") + what);
    return *on<Screen>();
  }

  // A picture of the stage, when VORNHOLM_SCREENSHOTS names a folder.
  void shot(const std::string& name);

  // Every screen this player has reached, in order, without repeats in a row.
  std::vector<std::string> screens;

 private:
  // Clicks the middle of what the sprite shows.
  void click(const SpriteBitmap& target, const std::string& what);
  void clickAt(double x, double y, const SpriteBitmap& target, const std::string& what);
  // Waits until the button works, then clicks it.
  void clickWhenEnabled(const SpriteButton& button, const std::string& what, double seconds = 30);
  void run(double seconds) { game_.step(static_cast<int>(seconds * 60 + 0.5)); }
  [[noreturn]] void fail(const std::string& why);
  void note(const std::string& screen);

  // One look at the battle and what the player does about it.
  void answerTheScript(PlayState& battle);
  void followLesson(PlayState& battle);
  void buy(PlayerCastle& blue, const Tactics& tactics);
  void buyInMenu(PlayerCastle& blue, unsigned id);
  void train(PlayerCastle& blue, const Tactics& tactics);
  void order(PlayState& battle, const Tactics& tactics);
  void cast(PlayState& battle);
  bool threatened() const;
  BattleResult awaitPopup(PlayState& battle);

  struct Price {
    int food = 0, wood = 0, mineral = 0;
  };

  GameHarness& game_;
  std::string name_;
  Price reserve_;
  double lastHealth_ = 0;  // the castle's health at the last look
  int shotCount_ = 0;
};
