#pragma once
// An invisible recharge timer. The computer castle keeps one per unit kind, to
// pace its training, and one per spell, to pace its casts. A running timer is
// ready again once strictly more than its period (times the multiplier) has
// passed; a locked one once strictly more than the lock's length has passed,
// a length its owner may change while the lock lasts. Time passes only through
// the owner's update(), so frames in which the owner stands still do not count.
class Cooldown {
 public:
  enum class State : unsigned { Idle = 0, Running = 1, Locked = 2 };

  explicit Cooldown(double cooldownTick) : cooldownTick(cooldownTick), cooldownTimer(cooldownTick) {}

  // Runs the period from 0, also over a running or locked timer.
  void start();
  // Locks the timer for cooldownNullSpellTick seconds from 0.
  void nullSpellCooldown();
  void update();

  State state() const { return state_; }

  double cooldownTick;
  double cooldownMult = 1;
  double cooldownTimer;  // the period while idle
  double cooldownNullSpellTick = 0;
  bool onCooldown = false;

 private:
  void becomeIdle();

  State state_ = State::Idle;
};
