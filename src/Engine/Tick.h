#pragma once
// The frame timer. Every timer, animation and motion of the game steps by
// `ftime`, the real seconds since the previous frame, so they keep their speed
// when frames are dropped.
class Tick {
 public:
  Tick() = delete;

  // Seconds since the previous frame. Not clamped: a stall gives one long step.
  static inline double ftime = 0;

  // Takes a new clock reading. The first reading is measured from 0, so the
  // first frame spans all the time since the program started.
  static void updateFtime();
  // Forgets the last reading, as at start-up: for a clock that starts again
  // from 0, as each test's clock does.
  static void restart() {
    ftime = 0;
    lastReading_ = 0;
  }

 private:
  static inline double lastReading_ = 0;
};
