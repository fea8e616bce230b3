#pragma once
// Getting the game ready to play, which the loading bar shows: in the browser
// the asset archive arriving, byte by byte; then, everywhere, decoding each
// picture and each sound once, so that no screen waits for them later.
#include <algorithm>
#include <cstddef>

#include "LoadingScreen.h"

class StartupWork final : public LoadingWork {
 public:
  StartupWork();
  void advance(double budgetMs) override;
  double loadedShare() const override;
  bool complete() const override;

 private:
  bool downloads_;  // the archive is still to arrive when the work starts
  bool opened_ = false;
  std::size_t done_ = 0;
};
