#pragma once
// The computer castle's plan runner: it walks the level's command lists one
// step per frame, whatever the commands are. A command takes at least four
// steps: it is selected from its list, begun, run once a frame until it is over,
// and passed. The start list runs while the battle is held; then the tutorial
// list, the main list once and the loop for ever. After each loop command a hurt
// castle may take a detour into the warning or the danger list, and come back
// to the loop command after the one that sent it. When the battle is decided the
// runner drops whatever it was doing and plays the end list of the winner.
//
// The commands themselves are played by the castle (ScriptPlayer).
#include <cstddef>

#include "LevelDatas/LevelData.h"

// The list being run; the pause menu and the battle screen read it.
enum IAPhase : unsigned {
  IA_NONE = 0,  // before the first step
  IA_NORMAL = 1,
  IA_LOOP = 2,  // the only phase whose commands are followed by the detour roll
  IA_TUTORIAL = 3,
  IA_WARNING = 4,
  IA_DANGER = 5,
  IA_WIN = 6,   // the list played after the player's win
  IA_LOST = 7,  // the list played after the computer's win
  IA_START = 8,
};

// What plays the commands.
class ScriptPlayer {
 public:
  virtual void beginCommand(const ScriptCommand& command) = 0;
  // One frame of the command; true once it is over.
  virtual bool runCommand(const ScriptCommand& command) = 0;
  // Health over maximum health, for the detour roll.
  virtual double healthFraction() const = 0;

 protected:
  ~ScriptPlayer() = default;
};

class ScriptRunner {
 public:
  // The runner's state; each keeps its number, which the logs have always shown.
  enum class State : unsigned {
    Started = 0,
    SelectTutorial = 1,
    EnterNormal = 2,
    SelectNormal = 3,
    EnterLoop = 4,
    SelectLoop = 5,
    Idle = 6,  // no loop to run
    EnterWarning = 7,
    SelectWarning = 8,
    EnterDanger = 9,
    SelectDanger = 10,
    EnterPlayerWon = 11,
    SelectPlayerWon = 12,
    EnterComputerWon = 13,
    SelectComputerWon = 14,
    BeginCommand = 15,
    RunCommand = 16,
    NextCommand = 17,
    ResumeLoop = 20,
    Finished = 21,
    EnterStart = 90,
    SelectStart = 91,
  };

  ScriptRunner(ScriptPlayer& player, const LevelData& level) : player_(player), level_(level) {}

  // One step.
  void step();
  // The battle is decided: the end list of the winner plays from the next step,
  // abandoning the running command where it stands.
  void setPlayerWin() { state = State::EnterPlayerWon; }
  void setIAWin() { state = State::EnterComputerWon; }

  // The command in hand, or null.
  const ScriptCommand* currentCommand() const { return command_; }

  State state = State::EnterStart;
  IAPhase currentIA = IA_NONE;
  std::size_t commandIndex = 0;
  State returnState = State::Started;
  std::size_t loopLastIndex = 0;
  bool started = false;   // the start list is over
  bool finished = false;  // an end list is over

 private:
  // Takes the list's next command, or goes to `exit` when there is none.
  void select(const LevelData::Script& list, State exit);
  void enter(IAPhase phase, State next);
  void rollDetour();

  ScriptPlayer& player_;
  const LevelData& level_;
  const ScriptCommand* command_ = nullptr;
};
