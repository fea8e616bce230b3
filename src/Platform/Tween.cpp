/*
 * Steps a list of entries, each a tween or a delayed call, by scaled time. to() and delayedCall()
 * append entries, advance() walks them, writes eased values through the setters and runs
 * callbacks, and the kill methods mark entries dead. Since callbacks may add or kill during that
 * walk, the dead stay in place until compact() runs outside it and moves them to the spares that
 * fresh() hands out again.
 */
#include "Platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "Platform/Display.h"
#include "Platform/Lifetime.h"

namespace platform {

// Property 0 alone tells a delayed call from a tween, so a tween must use another number. The
// elapsed time is in scaled seconds and includes the delay.
struct Tweens::Entry {
  TweenId id;
  const void* object;
  int property;  // 0 for a delayed call
  Getter get;
  Setter set;
  std::function<void()> call;  // a delayed call's function
  float start = 0;
  float end = 0;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  bool started = false;
  bool paused = false;
  bool dead = false;
  TweenOptions options;
};

float ease(Ease kind, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::CircOut:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::ExpoOut:
      // Without the special case the curve would end at 1 - 2^-10, about 0.999, and not at 1.
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::BounceOut:
      if (t < 1 / 2.75f) return 7.5625f * t * t;
      if (t < 2 / 2.75f) {
        // Each later piece is the same parabola shifted to its own low point. For t = 0.5 the
        // shift leaves about -0.045, and the result is 0.015625 + 0.75 = 0.765625.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
      }
      if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
      }
      t -= 2.625f / 2.75f;
      return 7.5625f * t * t + 0.984375f;
  }
  return t;
}

// The death notice ends the tweens of a destroyed display object, whose raw pointer their getters
// and setters hold.
Tweens::Tweens() { addDeathObserver(&Tweens::onDeath, this); }

Tweens::~Tweens() { removeDeathObserver(&Tweens::onDeath, this); }

Tweens& Tweens::global() {
  static Tweens tweens;
  return tweens;
}

void Tweens::onDeath(const void* object, void* self) { static_cast<Tweens*>(self)->killTweensOf(object); }

TweenId Tweens::to(const void* object, int property, Getter get, Setter set, float end, float seconds,
                   TweenOptions options) {
  killTweensOf(object, property);
  auto e = fresh();
  e->id = nextId_++;
  e->object = object;
  e->property = property;
  e->get = std::move(get);
  e->set = std::move(set);
  e->end = end;
  e->duration = std::max(0.0f, seconds);
  e->delay = std::max(0.0f, options.delay);
  e->options = std::move(options);
  const TweenId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

TweenId Tweens::to(DisplayObject& o, TweenProperty property, float end, float seconds, TweenOptions options) {
  Getter get;
  Setter set;
  DisplayObject* p = &o;
  switch (property) {
    case kTweenX:
      get = [p] { return p->x(); }, set = [p](float v) { p->setX(v); };
      break;
    case kTweenY:
      get = [p] { return p->y(); }, set = [p](float v) { p->setY(v); };
      break;
    case kTweenAlpha:
      get = [p] { return p->alpha(); }, set = [p](float v) { p->setAlpha(v); };
      break;
    case kTweenScaleX:
      get = [p] { return p->scaleX(); }, set = [p](float v) { p->setScaleX(v); };
      break;
    case kTweenScaleY:
      get = [p] { return p->scaleY(); }, set = [p](float v) { p->setScaleY(v); };
      break;
    case kTweenRotation:
      get = [p] { return p->rotation(); }, set = [p](float v) { p->setRotation(v); };
      break;
    case kUserProperty:
      // No entry has id 0, as ids count from 1, so killing it later does nothing.
      return 0;
  }
  return to(&o, property, std::move(get), std::move(set), end, seconds, std::move(options));
}

TweenId Tweens::delayedCall(float seconds, std::function<void()> fn, const void* owner) {
  auto e = fresh();
  e->id = nextId_++;
  e->object = owner;
  e->property = 0;
  e->call = std::move(fn);
  e->delay = std::max(0.0f, seconds);
  const TweenId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

template <class Match>
void Tweens::killWhere(Match match) {
  for (auto& e : entries_) {
    if (match(*e)) e->dead = true;
  }
  compact();
}

void Tweens::kill(TweenId id) {
  killWhere([id](const Entry& e) { return e.id == id; });
}

void Tweens::killTweensOf(const void* object) {
  // Delayed calls without an owner are stored under null, and a null here would cancel all of
  // them.
  if (!object) return;
  killWhere([object](const Entry& e) { return e.object == object; });
}

void Tweens::killTweensOf(const void* object, int property) {
  killWhere([object, property](const Entry& e) { return e.object == object && e.property == property; });
}

void Tweens::killAll(bool complete) {
  if (!complete) {
    killWhere([](const Entry&) { return true; });
    return;
  }
  // Take everything that exists now; what the completions add lives on.
  std::vector<std::unique_ptr<Entry>> ending;
  ending.swap(entries_);
  for (auto& e : ending) {
    if (e->dead) continue;
    e->dead = true;
    if (e->property == 0) {
      if (e->call) e->call();
    } else {
      // Paused tweens and those still in their delay land on the end value too.
      e->set(e->end);
      if (e->options.onComplete) e->options.onComplete();
    }
  }
}

void Tweens::pauseAll() {
  for (auto& e : entries_) e->paused = true;
}

void Tweens::resumeAll() {
  for (auto& e : entries_) e->paused = false;
}

void Tweens::advance(float seconds) {
  const float step = seconds * timeScale_;
  // A counter and not a flag, so that an advance() made from a callback does not compact the list
  // under the outer walk.
  ++advancing_;
  // Entries added by callbacks during this step wait for the next one.
  const std::size_t count = entries_.size();
  // The size is checked again on each turn because killAll(true) in a callback empties the list.
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->dead || e->paused) continue;
    e->elapsed += step;
    if (e->elapsed < e->delay) continue;
    if (e->property == 0) {
      e->dead = true;
      // Moved out first, because the function may call killAll(true), which destroys this entry
      // while the function is still running.
      auto call = std::move(e->call);
      if (call) call();
      continue;
    }
    if (!e->started) {
      e->started = true;
      // Read when the delay is over, not when the tween was made, so a delayed tween starts from
      // wherever the object is by then.
      e->start = e->get();
    }
    const float run = e->elapsed - e->delay;
    if (run >= e->duration) {
      e->dead = true;
      e->set(e->end);
      auto options = std::move(e->options);
      if (options.onUpdate) options.onUpdate();
      if (options.onComplete) options.onComplete();
      continue;
    }
    // The duration is above 0 here, as a zero one has already landed above. With QuadOut, 0.5 s
    // into a 2 s tween from 100 to 200, t is 0.25 * 1.75 = 0.4375 and the value 143.75.
    const float t = ease(e->options.ease, run / e->duration);
    e->set(e->start + (e->end - e->start) * t);
    if (e->options.onUpdate) e->options.onUpdate();
  }
  --advancing_;
  compact();
}

std::unique_ptr<Tweens::Entry> Tweens::fresh() {
  if (spare_.empty()) return std::make_unique<Entry>();
  std::unique_ptr<Entry> e = std::move(spare_.back());
  spare_.pop_back();
  return e;
}

// Keeps the order of the living: with A, dead B and C, B goes to the spares, C moves to index 1
// and the list shrinks to two. Clearing here is what lets fresh() hand out a spare as if new.
void Tweens::compact() {
  if (advancing_ > 0) return;  // entries stay in place while they are walked
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->dead) {
      *entries_[i] = Entry{};  // lets go of the callbacks now, as erasing did
      spare_.push_back(std::move(entries_[i]));
    } else if (kept++ != i) {
      entries_[kept - 1] = std::move(entries_[i]);
    }
  }
  entries_.resize(kept);
}

bool Tweens::isTweening(const void* object) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [object](const auto& e) { return !e->dead && e->object == object && e->property != 0; });
}

bool Tweens::isTweening(const void* object, int property) const {
  return std::any_of(entries_.begin(), entries_.end(), [object, property](const auto& e) {
    return !e->dead && e->object == object && e->property == property;
  });
}

int Tweens::count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

}  // namespace platform
