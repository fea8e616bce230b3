/*
 * Drives the tween clock by hand, so time passes only through advance and each result can be
 * worked out. A tween is known by an object's address and a property number, and it reads and
 * writes the value through a getter and a setter. The tests follow it from its delayed start to
 * its completion, and through replacement, pausing, scaling and killing, including kills made from
 * its own callbacks.
 */
#include "Platform/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Display.h"

namespace {

using platform::Ease;
using platform::Tweens;

// Both functions hold this pointer, so a Value must not move or die while a tween of it can still
// run.
struct Value {
  float v = 0;
  Tweens::Getter get() {
    return [this] { return v; };
  }
  Tweens::Setter set() {
    return [this](float x) { v = x; };
  }
};

TEST(Tweens, LandsExactlyOnTheEndBeforeTheCompletion) {
  Tweens tweens;
  Value value;
  float seenAtCompletion = -1;
  tweens.to(&value, 1, value.get(), value.set(), 10, 1.0f,
            {.ease = Ease::BounceOut, .onComplete = [&] { seenAtCompletion = value.v; }});
  // Six steps of 1/6 may add up to slightly less than 1 in floats; the seventh makes sure that the
  // end is passed.
  for (int i = 0; i < 7; ++i) tweens.advance(1 / 6.0f);
  EXPECT_EQ(seenAtCompletion, 10);
  EXPECT_EQ(tweens.count(), 0);
}

TEST(Tweens, ANewTweenOfTheSamePropertyReplacesTheOldOneSilently) {
  Tweens tweens;
  Value value;
  int completions = 0;
  tweens.to(&value, 1, value.get(), value.set(), 10, 1, {.onComplete = [&] { ++completions; }});
  tweens.advance(0.5f);
  // Same address and same number 1, so this takes the place of the first tween. The 2 seconds that
  // follow would have finished both, yet no completion is counted.
  tweens.to(&value, 1, value.get(), value.set(), 0, 1, {.ease = Ease::Linear});
  tweens.advance(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(value.v, 0);
}

TEST(Tweens, DelayedTweenReadsItsStartWhenItStarts) {
  Tweens tweens;
  Value value;
  tweens.to(&value, 1, value.get(), value.set(), 10, 1, {.delay = 1, .ease = Ease::Linear});
  value.v = 6;  // changed during the delay
  tweens.advance(1.0f);
  tweens.advance(0.5f);
  // Half way from 6 to 10. A start read when the tween was made would give 5.
  EXPECT_FLOAT_EQ(value.v, 8);
}

TEST(Tweens, PauseHoldsWhatExistsAndIsNotCounted) {
  Tweens tweens;
  Value held, fresh;
  int calls = 0;
  tweens.to(&held, 1, held.get(), held.set(), 1, 1, {.ease = Ease::Linear});
  tweens.delayedCall(0.5f, [&] { ++calls; });
  tweens.pauseAll();
  // Paused twice but resumed once below: a single resumeAll must be enough.
  tweens.pauseAll();
  tweens.to(&fresh, 1, fresh.get(), fresh.set(), 1, 1, {.ease = Ease::Linear});
  tweens.advance(0.5f);
  EXPECT_EQ(held.v, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(fresh.v, 0.5f);
  tweens.resumeAll();
  tweens.advance(0.5f);
  EXPECT_FLOAT_EQ(held.v, 0.5f);
  EXPECT_EQ(calls, 1);
}

TEST(Tweens, TimeScaleCoversDelaysAndKillAllCompletesNothingUnlessAsked) {
  Tweens tweens;
  int calls = 0;
  tweens.setTimeScale(2);
  tweens.delayedCall(1, [&] { ++calls; });
  // Half a second at scale 2 is the full second of the delay.
  tweens.advance(0.5f);
  EXPECT_EQ(calls, 1);

  Value value;
  tweens.to(&value, 1, value.get(), value.set(), 5, 1, {.onComplete = [&] { ++calls; }});
  tweens.delayedCall(1, [&] { ++calls; });
  tweens.killAll();
  tweens.advance(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(value.v, 0);

  tweens.to(&value, 1, value.get(), value.set(), 5, 1, {.onComplete = [&] { ++calls; }});
  tweens.delayedCall(1, [&] { ++calls; });
  // Passing true finishes what is pending: the value jumps to 5 and both callbacks run, taking
  // calls from 1 to 3.
  tweens.killAll(true);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(value.v, 5);
}

TEST(Tweens, CallbacksMayAddAndKillAndDeadObjectsLoseTheirTweens) {
  Tweens tweens;
  Value a, b;
  int chained = 0;
  // A named std::function, so that the lambda can pass itself on as the next completion.
  std::function<void()> again = [&] {
    if (++chained < 3) tweens.to(&a, 1, a.get(), a.set(), float(chained), 0.1f, {.onComplete = again});
  };
  tweens.to(&a, 1, a.get(), a.set(), 0, 0.1f, {.onComplete = again});
  // Kills its own tween from inside its first update, so b stops short of 1 although a full second
  // passes.
  tweens.to(&b, 1, b.get(), b.set(), 1, 1, {.onUpdate = [&] { tweens.killTweensOf(&b); }});
  for (int i = 0; i < 10; ++i) tweens.advance(0.1f);
  EXPECT_EQ(chained, 3);
  EXPECT_LT(b.v, 1);

  auto image = std::make_unique<platform::Image>();
  tweens.to(*image, platform::kTweenX, 100, 1);
  EXPECT_TRUE(tweens.isTweening(image.get()));
  image.reset();
  EXPECT_EQ(tweens.count(), 0);
  // The image is gone; a tween left behind would write to freed memory here.
  tweens.advance(1);
}

TEST(Tweens, EasingsStartAtZeroAndEndAtOne) {
  for (Ease e : {Ease::Linear, Ease::QuadOut, Ease::CircOut, Ease::ExpoOut, Ease::BounceOut}) {
    EXPECT_NEAR(platform::ease(e, 0), 0, 1e-6);
    EXPECT_NEAR(platform::ease(e, 1), 1, 1e-6);
  }
  EXPECT_GT(platform::ease(Ease::QuadOut, 0.5f), 0.5f);
}

}  // namespace
