#pragma once
// The desktop's loading: the program already holds every asset, so what the
// loading bar shows is the real work of getting ready, decoding each picture and
// each sound once, so that no screen waits for them later.
#include <algorithm>
#include <cstddef>

#include "LoadingScreen.h"

class StartupWork final : public LoadingWork {
 public:
  void advance(double budgetMs) override;
  double loadedShare() const override;
  bool complete() const override;

 private:
  std::size_t done_ = 0;
};
