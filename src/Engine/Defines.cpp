/*
 * Carries out the game-wide operations: screen switch, pause, layer shake, links, pointer, music
 * and debug shapes. Calls that act through the host, the stage, a layer or the links service do
 * nothing while it is absent. A shake runs as a chain of tweens, each calling quake() again on
 * landing, with the amplitude kept between calls. One music track and the player's mute choice are
 * held here. Debug shapes need createDebug() first, since it sets the layer they are drawn on.
 */
#include "Engine/Defines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Engine/ESound.h"
#include "Engine/GameState.h"
#include "Engine/ResourcePool.h"
#include "Engine/Settings.h"
#include "Platform/Services.h"
#include "Platform/Stage.h"

namespace {

// Owned here, so a pointer from getTrack() dies with the next setTrack().
std::unique_ptr<ESound> track;
bool soundState = false;  // the player's own mute choice; not stored

// Each link is made on first use and kept.
void openLink(std::optional<std::string>& request, std::string_view url) {
  // The address is copied on the first call only; later calls reuse the stored string whatever
  // `url` holds.
  if (!request) request = std::string(url);
  if (platform::Links* links = platform::services().links) links->open(*request);
}

}  // namespace

// Ownership passes to the host; with no host the new screen is simply freed on return, its init()
// not run from here.
void Defines::setState(std::unique_ptr<GameState> state) {
  if (host) host->setState(std::move(state));
}

void Defines::setPause(bool value) {
  // A repeated value leaves the pause layer's visibility untouched.
  if (value == paused_) return;
  paused_ = value;
  if (pauseMC) pauseMC->setVisible(value);
}

void Defines::quake(platform::DisplayObject* layer, bool horizontal, double strength, double shakeDuration,
                    bool forceStart) {
  if (!layer) return;
  auto& tweens = platform::Tweens::global();
  const platform::TweenProperty axis = horizontal ? platform::kTweenX : platform::kTweenY;
  // Every swing calls the shake again when it lands, with the defaults.
  auto swing = [layer, horizontal] { quake(layer, horizontal); };
  // A fresh shake takes the caller's strength and duration; later swings ignore the strength and
  // use the default duration.
  if (!shaking_ || forceStart) {
    shakeAmplitude_ = strength;
    tweens.to(*layer, axis, static_cast<float>(shakeAmplitude_), static_cast<float>(shakeDuration),
              {.ease = platform::Ease::Linear, .onComplete = swing});
    shaking_ = true;
    return;
  }
  // The sign flips and a fifth is lost on each landing: 10, -8, 6.4, -5.12 and so on. From 10, the
  // 26th damping gives about 0.0302 and still swings; the 27th gives about 0.024 and ends the
  // shake.
  shakeAmplitude_ *= -0.8;
  if (std::fabs(shakeAmplitude_) > 0.03) {
    tweens.to(*layer, axis, static_cast<float>(shakeAmplitude_), static_cast<float>(shakeDuration),
              {.ease = platform::Ease::Linear, .onComplete = swing});
  } else {
    shaking_ = false;
    // The last tween brings the axis to 0, so a shaken layer is expected to rest at 0 on that
    // axis. It has no callback, which ends the chain.
    tweens.to(*layer, axis, 0, 1);
  }
}

void Defines::killAllTweens(bool complete) {
  platform::Tweens::global().killAll(complete);
  // A killed swing may never land to clear the flag; left set, the next quake() would count as a
  // swing of the old shake and ignore its strength.
  shaking_ = false;
  shakeAmplitude_ = 0;
}

namespace {
std::optional<std::string> requestOstravelle, requestMardoven, requestMarket, requestVornAndroid;
}  // namespace

void Defines::goToOstravelle() { openLink(requestOstravelle, settings::kOstravelleUrl); }
void Defines::goToMardoven() { openLink(requestMardoven, settings::kMardovenUrl); }
void Defines::goToMarket() { openLink(requestMarket, settings::kMarketUrl); }
void Defines::goToVornAndroid() { openLink(requestVornAndroid, settings::kVornAndroidUrl); }

// Reads the run-time mode at each call, so a fallback to web mode made after start is honoured.
// Web falls in the last branch.
void Defines::goToMoreGames() {
  if (distributionMode == OSTRAVELLE_DISTRIBUTION_MODE) {
    goToOstravelle();
  } else if (distributionMode == ANDROID_DISTRIBUTION_MODE) {
    goToMarket();
  } else {
    goToMardoven();
  }
}

void Defines::showCursor(platform::Cursor cursor) {
  if (stage) stage->setCursor(cursor);
}

// mouseEnabled() is read when the pointer enters, so later changes count. Leaving restores the
// arrow even if the target was disabled meanwhile.
void Defines::handCursorOver(platform::DisplayObject& target) {
  target.on(platform::MouseEventType::Over, [&target](const platform::MouseEvent&) {
    if (target.mouseEnabled()) showCursor(platform::Cursor::Hand);
  });
  target.on(platform::MouseEventType::Out, [](const platform::MouseEvent&) { showCursor(platform::Cursor::Arrow); });
}

void Defines::cleanMovieClip(platform::Container* layer) {
  if (!layer) return;
  while (layer->numChildren() > 0) layer->removeChildAt(0);
}

// The repeat is a count of 999 plays; setTrack() has no way to ask for a persistent sound.
void Defines::playMenuTrack() { setTrack(ResourcePool::SndMusicMenu, true, 0.5, 0, 999); }

void Defines::setTrack(const SoundAsset& so, bool autoPlay, double vol, double start, int times) {
  track.reset();  // stops the old music first, so at most one track plays
  track = std::make_unique<ESound>(so, autoPlay, vol, start, times);
}

ESound* Defines::getTrack() { return track.get(); }

// Records the choice as well as applying it, so that pausedSound(false) can return to it.
void Defines::muteSound() {
  ESound::setMute(!ESound::mute());
  soundState = ESound::mute();
}

// Silences without touching soundState: a player who had muted stays muted after the pause,
// another hears sound again.
void Defines::pausedSound(bool value) { ESound::setMute(value ? true : soundState); }

void Defines::createDebug(platform::Container* container) {
  if (!DEBUG_MODE || !container) return;
  // One layer for the whole run, static because debugMC keeps pointing at it. With the mouse off,
  // it does not take clicks meant for what lies below.
  static platform::Container layer;
  layer.setMouseEnabled(false);
  layer.setMouseChildren(false);
  container->addChild(layer);
  debugMC = &layer;
}

namespace {

// Callers check debugMC first; it is dereferenced here unchecked.
std::unique_ptr<platform::Image> onDebugLayer(std::shared_ptr<const platform::PixelBuffer> pixels, double x, double y,
                                              double alpha) {
  auto shape = std::make_unique<platform::Image>(std::move(pixels));
  shape->setPosition(static_cast<float>(x), static_cast<float>(y));
  shape->setAlpha(static_cast<float>(alpha));
  Defines::debugMC->addChild(*shape);
  return shape;
}

std::unique_ptr<platform::Image> onDebugLayer(platform::PixelBuffer pixels, double x, double y, double alpha) {
  return onDebugLayer(std::make_shared<const platform::PixelBuffer>(std::move(pixels)), x, y, alpha);
}

// A faint disc with a one-pixel rim at full strength, so that many overlapping
// circles still let the battlefield show through.
platform::PixelBuffer disc(double radius, int r, std::uint32_t color) {
  const int size = 2 * r + 1;
  platform::PixelBuffer pixels(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The centre is pixel (r, r). For radius 2.5, r is 3 and the side 7; distances above 1.5 and
      // up to 2.5 form the rim.
      const double d = std::hypot(x - r, y - r);
      if (d <= radius) pixels.setPixel(x, y, (d > radius - 1 ? 0xFF000000u : 0x40000000u) | (color & 0xFFFFFF));
    }
  }
  return pixels;
}

}  // namespace

std::unique_ptr<platform::Image> Defines::createCircle(double radius, std::uint32_t color, double alpha) {
  if (!DEBUG_MODE || !debugMC || radius <= 0) return nullptr;
  // Every unit of a kind has the same reach: its disc is drawn once and shared.
  static std::map<std::pair<double, std::uint32_t>, std::shared_ptr<const platform::PixelBuffer>> discs;
  const int r = static_cast<int>(std::ceil(radius));
  // The key leaves out alpha, which is set on each image, so circles of different alpha share one
  // disc.
  auto& pixels = discs[{radius, color & 0xFFFFFF}];
  if (!pixels) pixels = std::make_shared<const platform::PixelBuffer>(disc(radius, r, color));
  return onDebugLayer(pixels, -r, -r, alpha);
}

std::unique_ptr<platform::Image> Defines::createLine(double x1, double y1, double x2, double y2, std::uint32_t color,
                                                     double alpha, double width) {
  if (!DEBUG_MODE || !debugMC) return nullptr;
  const double left = std::min(x1, x2), top = std::min(y1, y2);
  // The extra `width` leaves room for the square brush at the far end: from x 10 to 13 at width 1
  // gives 4 columns, 0 to 3.
  const int w = static_cast<int>(std::ceil(std::fabs(x2 - x1) + width)),
            h = static_cast<int>(std::ceil(std::fabs(y2 - y1) + width));
  platform::PixelBuffer pixels(w, h);
  // One step per pixel of the longer axis leaves no gaps; at least 1 avoids dividing by zero when
  // both ends coincide.
  const int steps = std::max(1, static_cast<int>(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1))));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const int px = static_cast<int>(x1 + (x2 - x1) * t - left), py = static_cast<int>(y1 + (y2 - y1) * t - top);
    pixels.fillRect({px, py, static_cast<int>(width), static_cast<int>(width)}, 0xFF000000u | (color & 0xFFFFFF));
  }
  return onDebugLayer(std::move(pixels), left, top, alpha);
}

std::unique_ptr<platform::Image> Defines::createPoint(double x, double y, std::uint32_t color, double alpha,
                                                      double size) {
  if (!DEBUG_MODE || !debugMC) return nullptr;
  // Sizes below 1 still give one pixel. Size 3 at x 100 starts at 98.5, which keeps it centred.
  const int s = std::max(1, static_cast<int>(size));
  return onDebugLayer(platform::PixelBuffer(s, s, 0xFF000000u | (color & 0xFFFFFF)), x - s / 2.0, y - s / 2.0, alpha);
}
