#include "Monkey/Monkey.h"

#include "Platform/Display.h"
#include "Platform/Stage.h"
#include "Support/GameHarness.h"

namespace {

constexpr float kWidth = platform::Stage::kWidth;
constexpr float kHeight = platform::Stage::kHeight;

// An object this big is a layer or a click catcher, which any point hits anyway.
constexpr float kLargestTarget = kWidth * kHeight / 2;

// How often, per frame, the clock jumps.
constexpr double kStallChance = 0.01;

bool listensForPresses(const platform::DisplayObject& object) {
  using Type = platform::MouseEventType;
  return object.hasListeners(Type::Click) || object.hasListeners(Type::Down) || object.hasListeners(Type::Up);
}

// Every visible object on the stage that listens for presses and is not a whole layer.
void collectPressable(platform::DisplayObject& object, std::vector<platform::DisplayObject*>& found) {
  if (!object.visible()) return;
  if (listensForPresses(object)) {
    const platform::Rect r = object.globalTransform().mapRect(object.contentBounds());
    if (!r.empty() && r.w * r.h < kLargestTarget) found.push_back(&object);
  }
  if (auto* container = dynamic_cast<platform::Container*>(&object)) {
    for (platform::DisplayObject* child : container->children()) collectPressable(*child, found);
  }
}

// A press on `hit` bubbles through `object`.
bool reaches(const platform::DisplayObject* hit, const platform::DisplayObject* object) {
  for (; hit; hit = hit->parent()) {
    if (hit == object) return true;
  }
  return false;
}

}  // namespace

Monkey::Monkey(GameHarness& harness, std::uint64_t seed) : h_(harness), engine_(seed) {}

double Monkey::uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }

int Monkey::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

bool Monkey::chance(double p) { return uniform(0, 1) < p; }

platform::Point Monkey::anywhere(double margin) {
  return {static_cast<float>(uniform(-margin, kWidth + margin)),
          static_cast<float>(uniform(-margin, kHeight + margin))};
}

std::optional<platform::Point> Monkey::pressablePoint() {
  std::vector<platform::DisplayObject*> found;
  platform::Stage& stage = h_.launcher().stage();
  collectPressable(stage.root(), found);
  const platform::Rect onStage{0, 0, kWidth, kHeight};
  // An object may lie partly under another or outside a mask: a few tries
  // find where it can be pressed.
  for (int tries = 0; tries < 8 && !found.empty(); ++tries) {
    platform::DisplayObject* object = found[static_cast<std::size_t>(between(0, static_cast<int>(found.size()) - 1))];
    const platform::Rect r = object->globalTransform().mapRect(object->contentBounds()).intersected(onStage);
    if (r.empty()) continue;
    const platform::Point p{static_cast<float>(uniform(r.x, r.right())), static_cast<float>(uniform(r.y, r.bottom()))};
    if (reaches(stage.hitTest(p), object)) return p;
  }
  return std::nullopt;
}

platform::Point Monkey::target() {
  if (chance(0.75)) {
    if (auto p = pressablePoint()) return *p;
  }
  return anywhere();
}

void Monkey::press(platform::Point at) {
  h_.press(at.x, at.y);
  down_ = true;
  ++counts_.presses;
}

void Monkey::release(platform::Point at) {
  const bool inside = at.x >= 0 && at.y >= 0 && at.x < kWidth && at.y < kHeight;
  h_.launcher().stage().pointerMoved(at, inside);
  h_.release();
  down_ = false;
  if (!inside) ++counts_.releasesOutside;
}

// A press and its release, in the same frame, a frame apart or a few frames apart.
void Monkey::planTap() {
  const platform::Point at = target();
  const int held = between(0, 3);
  if (held == 0) {
    inputs_.push_back([this, at] {
      press(at);
      release(at);
    });
    return;
  }
  inputs_.push_back([this, at] { press(at); });
  for (int i = 1; i < held; ++i) inputs_.push_back([] {});
  inputs_.push_back([this, at] { release(at); });
}

// The button stays down for up to two seconds, the pointer wandering a little.
void Monkey::planHold() {
  const platform::Point at = target();
  inputs_.push_back([this, at] { press(at); });
  const int frames = between(5, 120);
  platform::Point p = at;
  for (int i = 0; i < frames; ++i) {
    p = {p.x + static_cast<float>(uniform(-4, 4)), p.y + static_cast<float>(uniform(-4, 4))};
    inputs_.push_back([this, p] { h_.moveTo(p.x, p.y); });
  }
  const platform::Point end = chance(0.3) ? anywhere(100) : p;
  inputs_.push_back([this, end] { release(end); });
}

// From one point to another in a few steps; the release may fall outside the window.
void Monkey::planDrag() {
  const platform::Point from = target();
  const platform::Point to = chance(0.3) ? anywhere(150) : target();
  inputs_.push_back([this, from] { press(from); });
  const int steps = between(2, 30);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const platform::Point p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    inputs_.push_back([this, p] { h_.moveTo(p.x, p.y); });
  }
  inputs_.push_back([this, to] { release(to); });
}

// The window loses focus, sometimes with the button down, and comes back later.
void Monkey::planFocusLoss() {
  if (chance(0.5)) {
    const platform::Point at = target();
    inputs_.push_back([this, at] { press(at); });
  }
  inputs_.push_back([this] {
    h_.focusLost();
    focused_ = false;
    down_ = false;
    ++counts_.focusLosses;
  });
  const int away = between(0, 90);
  for (int i = 0; i < away; ++i) inputs_.push_back([] {});
  inputs_.push_back([this] {
    h_.focusGained();
    focused_ = true;
  });
}

// The pointer rests or hovers for up to a second.
void Monkey::planIdle() {
  const int frames = between(1, 60);
  const bool hover = chance(0.5);
  for (int i = 0; i < frames; ++i) {
    if (hover && i % 10 == 0) {
      const platform::Point p = target();
      inputs_.push_back([this, p] { h_.moveTo(p.x, p.y); });
    } else {
      inputs_.push_back([] {});
    }
  }
}

void Monkey::plan() {
  // How often each gesture comes, out of the sum of the weights.
  struct Gesture {
    double weight;
    void (Monkey::*plan)();
  };
  static constexpr Gesture kGestures[] = {
      {50, &Monkey::planTap},      {12, &Monkey::planHold}, {12, &Monkey::planDrag},
      {3, &Monkey::planFocusLoss}, {23, &Monkey::planIdle},
  };
  double total = 0;
  for (const Gesture& g : kGestures) total += g.weight;
  double pick = uniform(0, total);
  for (const Gesture& g : kGestures) {
    if (pick < g.weight) return (this->*g.plan)();
    pick -= g.weight;
  }
  planIdle();
}

void Monkey::frame() {
  if (inputs_.empty()) plan();
  const Input input = std::move(inputs_.front());
  inputs_.pop_front();
  input();
  if (chance(kStallChance)) {
    h_.clock.advance(uniform(0, kLongestStallMs));
    ++counts_.stalls;
  }
  h_.step();
  ++counts_.frames;
}

void Monkey::letGo() {
  inputs_.clear();
  if (down_) release(h_.launcher().stage().pointer());
  if (!focused_) {
    h_.focusGained();
    focused_ = true;
  }
}
