/*
 * Draws a gauge from three sprites at one position: an empty picture, a full one over it, and a
 * mask that clips the full one. The constructor loads the empty picture before it makes the mask,
 * which takes its size. Filling slides only the mask's inner frameHolder, so the mask sprite
 * itself can follow the other two through the setters.
 */
#include "GUI/HealthBar.h"

namespace {

// Only the mask's shape counts; it is never drawn.
constexpr std::uint32_t kMaskColor = 0x000000;

}  // namespace

HealthBar::HealthBar(platform::Container* mainMC, unsigned owner, const PictureAsset& imageFull,
                     const PictureAsset& imageEmpty, double maxBarValue, platform::Container* layer)
    : SpriteBitmap(mainMC, owner), empty(mainMC), mask(mainMC), mcToAdd(layer), _maxBarValue(maxBarValue) {
  SpriteBitmap::init();
  loadGraphic(imageFull);
  mask.init();
  empty.init();
  empty.loadGraphic(imageEmpty);
  mask.createBitmap(static_cast<int>(empty.width()), static_cast<int>(empty.height()), kMaskColor, 0, 0, false);
  sprite->setMask(mask.sprite.get());
  if (mcToAdd) {
    mcToAdd->addChild(*empty.sprite);
    mcToAdd->addChild(*sprite);
    mcToAdd->addChild(*mask.sprite);
  }
  setBarValue(_maxBarValue);
}

void HealthBar::init() {
  SpriteBitmap::init();
  // Uses the maximum now in force, so one set before init() shows here.
  setBarValue(_maxBarValue);
}

void HealthBar::setBarValue(double value) {
  barValue = value;
  // Without a frameHolder the value is stored but nothing moves.
  if (!mask.frameHolder) return;
  const double unscaledWidth = mask.width() / mask.scaleX();
  // A bar with no maximum has nothing to fill.
  const double share = _maxBarValue != 0 ? value / _maxBarValue : 0;
  // The shift runs from minus the width (empty) to 0 (full): a value of 30 out of 120 on a mask
  // 100 wide gives a share of 0.25 and x = -75, so the left 25 pixels show.
  mask.frameHolder->setX(static_cast<float>(unscaledWidth * share - unscaledWidth));
}

void HealthBar::setX(double value) {
  SpriteBitmap::setX(value);
  empty.setX(value);
  mask.setX(value);
}

void HealthBar::setY(double value) {
  SpriteBitmap::setY(value);
  empty.setY(value);
  mask.setY(value);
}

void HealthBar::setScaleX(double value) {
  if (sprite) sprite->setScaleX(static_cast<float>(value));
  mask.setScaleX(value);
  empty.setScaleX(value);
}

void HealthBar::setScaleY(double value) {
  if (sprite) sprite->setScaleY(static_cast<float>(value));
  mask.setScaleY(value);
  empty.setScaleY(value);
}

void HealthBar::setVisible(bool value) {
  SpriteBitmap::setVisible(value);
  empty.setVisible(value);
  mask.setVisible(value);
}

void HealthBar::update() {
  SpriteBitmap::update();
  empty.update();
  mask.update();
}

void HealthBar::destroy() {
  empty.destroy();
  mask.destroy();
  SpriteBitmap::destroy();
}
