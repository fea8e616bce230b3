#pragma once
// The figures that need a real window, taken beside a bare SDL window that
// shows the reference scene:
//   - how long after its launch each shows its first frame (the game's is its
//     loading screen), as the median of a few launches;
//   - how much memory each holds: the bare window after some frames, the game
//     in the last battle at its fullest;
//   - whether the game's memory stays flat over twenty retries of that battle,
//     each through the loss popup's RETRY, clicked by the harness's mouse;
//   - whether the minimised game draws anything.
// Each launch is a fresh process of this program (a child), which reports on
// its standard output line by line. Needs a display; the window manager must
// be able to minimise windows.
#include <string>

namespace window {

// Runs the children and prints the comparison; the program's exit status.
int measure(const char* program);
// One child: "bare" or "game", with ":launch" to stop after the first frame.
int child(const std::string& what);

}  // namespace window
