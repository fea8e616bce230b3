#pragma once
// Tweens and delayed calls on one clock of their own. A tween writes a number
// through its object's setter every step and lands exactly on the end value
// before its completion runs. A new tween of an object's property replaces a
// running one of the same property, whose completion then never runs. Pausing
// holds the tweens and calls that exist now; new ones run. The time scale slows or
// speeds every tween and delay. Callbacks may add or kill tweens.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

enum class Ease { Linear, QuadOut, CircOut, ExpoOut, BounceOut };

// What a tween moves. Game code may use its own numbers from kUserProperty up.
enum TweenProperty : int {
  kTweenX = 1,
  kTweenY,
  kTweenAlpha,
  kTweenScaleX,
  kTweenScaleY,
  kTweenRotation,
  kUserProperty = 100
};

using TweenId = std::uint64_t;

struct TweenOptions {
  float delay = 0;
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;  // after every step that wrote a value
};

class Tweens {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;

  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The game's one tween clock.
  static Tweens& global();

  // Moves (object, property) from its value at the start to `end` in `seconds`.
  TweenId to(const void* object, int property, Getter get, Setter set, float end, float seconds,
             TweenOptions options = {});
  // The same for a property of a display object.
  TweenId to(DisplayObject& object, TweenProperty property, float end, float seconds, TweenOptions options = {});
  // Calls `fn` after `seconds` of tween time. The owner's death cancels it if
  // the owner reports its death (Lifetime.h), as display objects do; any other
  // owner kills its own calls with killTweensOf before it goes.
  TweenId delayedCall(float seconds, std::function<void()> fn, const void* owner = nullptr);

  void kill(TweenId id);
  // Ends every tween and delayed call of the object, completing nothing.
  void killTweensOf(const void* object);
  void killTweensOf(const void* object, int property);
  // Ends everything; with `complete`, each tween lands on its end value and every
  // completion and delayed call runs once.
  void killAll(bool complete = false);
  void pauseAll();
  void resumeAll();
  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

  // One step of `seconds` of real time.
  void advance(float seconds);

  bool isTweening(const void* object) const;
  bool isTweening(const void* object, int property) const;
  int count() const;

 private:
  struct Entry;
  static void onDeath(const void* object, void* self);
  // A cleared entry, reused when one is spare: a sound delayed every few
  // frames then costs no allocation.
  std::unique_ptr<Entry> fresh();
  // Marks every entry that matches as dead, and drops the dead unless a step is walking them.
  template <class Match>
  void killWhere(Match match);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;  // finished entries, cleared
  float timeScale_ = 1;
  TweenId nextId_ = 1;
  int advancing_ = 0;
};

// The easing curve at progress t in [0, 1].
float ease(Ease kind, float t);

}  // namespace platform
