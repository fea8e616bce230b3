#pragma once
// The program's start, shared by the desktop and the browser. Each machine's own
// file (Desktop.cpp, Web.cpp) opens the window and the services, makes the
// program and drives its frames, sixty a second, until the end.
#include <functional>
#include <memory>

#include "Platform/FrameLoop.h"

namespace platform {

class Stage;

// What the game gives the machine to run.
class Program {
 public:
  virtual ~Program() = default;
  virtual Stage& stage() = 0;
  virtual void frame() = 0;
  virtual void focusLost() = 0;
  virtual void focusGained() = 0;
};

using ProgramFactory = std::function<std::unique_ptr<Program>()>;

// The frame loop's hooks that drive the program.
inline FrameHooks hooksOf(Program& program) {
  return {.frame = [&program] { program.frame(); },
          .focusLost = [&program] { program.focusLost(); },
          .focusGained = [&program] { program.focusGained(); }};
}

// Runs the program until its window is closed (the desktop) or for as long as
// its page lives (the browser). The exit status.
int runProgram(const ProgramFactory& make);

// The asset archive as it arrives: on the desktop it is there from the start;
// in the browser it is fetched while the loading screen shows.
struct ArchiveArrival {
  double arrived = 0;  // share of its bytes, 0 to 1
  bool complete = false;
  bool failed = false;
};
ArchiveArrival archiveArrival();

}  // namespace platform
