#pragma once
// Everything the program runs, whichever machine runs it: the stage, the loading
// screen and, once PLAY is clicked, the game's main object. The desktop program,
// the browser build and the tests each drive one Launcher with frames and focus.
#include <memory>

#include "LoadingScreen.h"
#include "Platform/Stage.h"

class Vornholm;

class Launcher {
 public:
  explicit Launcher(LoadingWork& work);
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  void frame();
  void focusLost();
  void focusGained();

  platform::Stage& stage() { return stage_; }
  // The loading screen until PLAY, then null.
  TPreloader* preloader() { return preloader_.get(); }
  // Null until PLAY.
  Vornholm* main() { return main_; }

 private:
  platform::Stage stage_;
  std::unique_ptr<TPreloader> preloader_;
  std::unique_ptr<platform::Container> mainObject_;
  Vornholm* main_ = nullptr;
};
