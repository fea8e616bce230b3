/*
 * Drives the plan as a state machine in which each call of step() runs one case. An Enter state
 * resets the index and names the phase. Its Select state then hands one command to the shared
 * Begin, Run and Next states, and returnState leads back to that Select state for the following
 * command. An exhausted list moves on to the exit given to select().
 */
#include "Castles/ScriptRunner.h"

#include <string>

#include "Platform/Services.h"

void ScriptRunner::step() {
  switch (state) {
    case State::EnterStart:
      enter(IA_START, State::SelectStart);
      break;
    case State::SelectStart:
      select(level_.iaStart, State::Started);
      break;
    case State::Started:
      started = true;
      enter(IA_TUTORIAL, State::SelectTutorial);
      break;
    case State::SelectTutorial:
      select(level_.iaTutorial, State::EnterNormal);
      break;
    case State::EnterNormal:
      enter(IA_NORMAL, State::SelectNormal);
      break;
    case State::SelectNormal:
      select(level_.iaNormal, State::EnterLoop);
      break;
    case State::EnterLoop:
      enter(IA_LOOP, State::SelectLoop);
      break;
    case State::SelectLoop:
      // An empty loop rests in Idle; without this test the runner would swing between EnterLoop
      // and SelectLoop for ever.
      if (level_.iaLoop.empty()) {
        state = State::Idle;
      } else {
        select(level_.iaLoop, State::EnterLoop);  // past its end the loop starts again
      }
      break;
    case State::Idle:
      break;
    case State::EnterWarning:
      enter(IA_WARNING, State::SelectWarning);
      break;
    case State::SelectWarning:
      select(level_.iaWarning, State::ResumeLoop);
      break;
    case State::EnterDanger:
      enter(IA_DANGER, State::SelectDanger);
      break;
    case State::SelectDanger:
      select(level_.iaDanger, State::ResumeLoop);
      break;
    case State::EnterPlayerWon:
      enter(IA_WIN, State::SelectPlayerWon);
      break;
    case State::SelectPlayerWon:
      select(level_.playerWin, State::Finished);
      break;
    // The phase names the outcome for the player and the list names it for the computer, so
    // IA_LOST goes with iaWin.
    case State::EnterComputerWon:
      enter(IA_LOST, State::SelectComputerWon);
      break;
    case State::SelectComputerWon:
      select(level_.iaWin, State::Finished);
      break;
    case State::BeginCommand:
      platform::log("IA: " + std::to_string(currentIA) + " curr: " + command_->toString());
      player_.beginCommand(*command_);
      state = State::RunCommand;
      break;
    case State::RunCommand:
      if (player_.runCommand(*command_)) state = State::NextCommand;
      break;
    case State::NextCommand:
      // The index moves on before the roll, so a detour saves the command to come. The roll is
      // last because it may replace the state just set.
      ++commandIndex;
      state = returnState;
      if (currentIA == IA_LOOP) rollDetour();
      break;
    case State::ResumeLoop:
      // Going through enter() would zero the index. If command 2 sent the detour, 3 was saved and
      // is selected next; a saved index past the end makes SelectLoop start the list again.
      commandIndex = loopLastIndex;
      currentIA = IA_LOOP;
      state = State::SelectLoop;
      break;
    case State::Finished:
      finished = true;
      break;
  }
}

void ScriptRunner::enter(IAPhase phase, State next) {
  commandIndex = 0;
  currentIA = phase;
  state = next;
}

// An empty list takes the exit at once, with no command begun.
void ScriptRunner::select(const LevelData::Script& list, State exit) {
  if (commandIndex >= list.size()) {
    state = exit;
    return;
  }
  command_ = &list[commandIndex];
  returnState = state;
  state = State::BeginCommand;
}

// The warning band lies strictly between the two thresholds, the danger band
// strictly below the lower one; a fraction on a threshold never draws.
void ScriptRunner::rollDetour() {
  const double h = player_.healthFraction();
  if (h > level_.iaDangerHPPercent && h < level_.iaWarningHPPercent) {
    if (platform::random01() < level_.iaWarningChance) {
      loopLastIndex = commandIndex;
      state = State::EnterWarning;
    }
  } else if (h < level_.iaDangerHPPercent) {
    if (platform::random01() < level_.iaDangerChance) {
      loopLastIndex = commandIndex;
      state = State::EnterDanger;
    }
  }
}
