#pragma once
// Randomness a test can steer: queued numbers are played back first, then a
// seeded run takes over.
#include <cstdint>
#include <deque>

#include "Platform/Headless.h"

class ScriptedRandom final : public platform::Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed) : fallback(seed) {}
  double next() override {
    if (queued.empty()) return fallback.next();
    const double value = queued.front();
    queued.pop_front();
    return value;
  }
  std::deque<double> queued;
  platform::SeededRandom fallback;
};
