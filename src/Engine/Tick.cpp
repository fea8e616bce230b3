#include "Engine/Tick.h"

#include "Platform/Services.h"

void Tick::updateFtime() {
  platform::Clock* clock = platform::services().clock;
  if (!clock) return;  // before the platform starts there is no time to measure
  const double now = clock->milliseconds();
  ftime = (now - lastReading_) / 1000;
  lastReading_ = now;
}
