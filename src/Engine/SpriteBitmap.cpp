/*
 * Cuts frames out of a shared sheet, moves and animates them inside one container, and ties a
 * health value, a pointer hint and tweens to that container. Loading sets the frame size and goes
 * through showPicture(), which builds the images; afterwards setFrame() only shifts their source
 * rectangle. Each update() runs motion, animation, hint and debug markers in that order, and
 * redraws when `dirty` is set. init() restarts a life on the same picture, while destroy() drops
 * the container, after which the accessors fall back to fixed values.
 */
#include "Engine/SpriteBitmap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/BitmapCache.h"
#include "Engine/Defines.h"
#include "Engine/Tick.h"
#include "Engine/Tooltip.h"
#include "Platform/Services.h"

namespace {

// Where the hint sits relative to the pointer.
constexpr double kTooltipOffset = 10;
// Debug markers: a small square each, of the anchor, the centre and the corner.
constexpr int kMarkerSize = 3;
constexpr double kMarkerAlpha = 0.7;
constexpr std::uint32_t kAnchorColor = 0xFFFF0000;
constexpr std::uint32_t kCenterColor = 0xFF00FF00;
constexpr std::uint32_t kCornerColor = 0xFF0000FF;

float f(double value) { return static_cast<float>(value); }

}  // namespace

// Made on the first updateDebugMarkers() call, so a sprite that never gets there carries only a
// null pointer.
struct SpriteBitmap::DebugMarkers {
  std::unique_ptr<platform::Image> anchor = Defines::createPoint(0, 0, kAnchorColor, kMarkerAlpha, kMarkerSize);
  std::unique_ptr<platform::Image> center = Defines::createPoint(0, 0, kCenterColor, kMarkerAlpha, kMarkerSize);
  std::unique_ptr<platform::Image> corner = Defines::createPoint(0, 0, kCornerColor, kMarkerAlpha, kMarkerSize);
};

SpriteBitmap::SpriteBitmap(platform::Container* mainMC, unsigned owner) : SpriteBasic(mainMC, owner) {}

// Defaulted here and not in the header, because the unique_ptr members need Tooltip and
// DebugMarkers to be complete types when they are deleted.
SpriteBitmap::~SpriteBitmap() = default;

void SpriteBitmap::init() {
  SpriteBasic::init();
  rewindAnimation();
  resetMotion();
  alive = true;
  // Written directly, not through setHealth(), which would clamp against the bonus and multiplier
  // of the former life; those are reset just below.
  health_ = 10;
  maxHealth_ = 10;
  healthBonus = maxHealthBonus = 0;
  healthMult = maxHealthMult = 1;
  dirty = false;
  // Without this, a new life asking for the frame left over from the last one would be turned away
  // by the early return in setFrame().
  lastPlayedFrame = NO_FRAME;
  immovable = skipMotion = skipAnimation = false;
}

// Does no bounds check; setFrame() does that before it uses the result.
platform::IntRect SpriteBitmap::frameRect(int frameNumber) const {
  return {frameNumber * frameWidth_, 0, frameWidth_, frameHeight_};
}

void SpriteBitmap::setFrame(int frameNumber, bool force) {
  if (!force && frameNumber == lastPlayedFrame) return;
  const platform::IntRect rect = frameRect(frameNumber);
  // The whole frame must lie on the sheet. With frames 32 wide on a sheet of 128, frame 3 ends at
  // 96 + 32 = 128 and is drawn, while frame 4 would end at 160 and leaves the picture as it is.
  if (frameHolder && spriteSheet && frameNumber >= 0 && rect.x + rect.w <= spriteSheet->width()) {
    frameHolder->setSource(rect);
    if (colorLayer_) colorLayer_->setSource(rect);
  }
  dirty = false;
  // Recorded even when the frame was out of range, so asking for it again returns early unless
  // forced.
  lastPlayedFrame = frameNumber;
}

// The container only refers to its children, which this object owns, so they are taken out before
// the old images are replaced. The offsets are stored first, since the corner getters and
// setColorLayer() read them later.
void SpriteBitmap::showPicture(std::shared_ptr<const platform::PixelBuffer> pixels,
                               std::optional<platform::IntRect> source, double offsetX, double offsetY) {
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  if (!sprite) return;
  sprite->removeChildren();
  colorLayer_.reset();
  // Added before the body, which puts it underneath.
  if (colorSheet_) {
    colorLayer_ = std::make_unique<platform::Image>(colorSheet_, source);
    colorLayer_->setPosition(f(offsetX), f(offsetY));
    sprite->addChild(*colorLayer_);
  }
  frameHolder = std::make_unique<platform::Image>(std::move(pixels), source);
  frameHolder->setPosition(f(offsetX), f(offsetY));
  sprite->addChild(*frameHolder);
}

void SpriteBitmap::loadGraphic(const PictureAsset& image, double offsetX, double offsetY, int frameWidth,
                               int frameHeight) {
  spriteSheet = MovieClipUtils::addBitmap(image);
  // The frame size has to be known before frameRect(0) is taken below.
  frameWidth_ = frameWidth > 0 ? frameWidth : spriteSheet->width();
  frameHeight_ = frameHeight > 0 ? frameHeight : spriteSheet->height();
  showPicture(spriteSheet, frameRect(0), offsetX, offsetY);
  // Forced, because lastPlayedFrame may already be 0 from an earlier picture.
  setFrame(0, true);
}

void SpriteBitmap::createBitmap(int width, int height, std::uint32_t color, double offsetX, double offsetY,
                                bool transparent) {
  spriteSheet = MovieClipUtils::createBitmap(width, height, color, transparent);
  frameWidth_ = spriteSheet->width();
  frameHeight_ = spriteSheet->height();
  // With no source rectangle the image shows the whole buffer, which counts as the single frame 0.
  showPicture(spriteSheet, std::nullopt, offsetX, offsetY);
  lastPlayedFrame = 0;
}

// Given before any picture, the sheet is just kept and the next showPicture() uses it. A null
// sheet removes the layer, as the rebuild then makes none.
void SpriteBitmap::setColorLayer(std::shared_ptr<const platform::PixelBuffer> sheet) {
  colorSheet_ = std::move(sheet);
  if (!frameHolder) return;
  // Rebuild the picture with the layer beneath it, then draw the current frame.
  showPicture(spriteSheet, frameHolder->sourceRect(), offsetX_, offsetY_);
  // Between init() and the first draw no frame has been recorded, so the animation's current index
  // is used.
  setFrame(lastPlayedFrame == NO_FRAME ? currentIndex : lastPlayedFrame, true);
}

void SpriteBitmap::update() {
  if (!alive || immovable) halt();
  if (!skipMotion) {
    const Displacement moved = stepMotion(Tick::ftime);
    // Goes through the virtual setters, so an override that moves more than the container follows
    // the motion too; an axis that did not move is not set.
    if (moved.x != 0) setX(x() + moved.x);
    if (moved.y != 0) setY(y() + moved.y);
  }
  if (!skipAnimation) {
    // A hidden sprite's animation stands still, but a redraw already marked is still carried out
    // below.
    if (sprite && sprite->visible()) stepAnimation(Tick::ftime);
    if (dirty) setFrame(currentIndex);
  }
  followPointer();
  if constexpr (Defines::DEBUG_MODE && Defines::DEBUG_POINTS) updateDebugMarkers();
}

void SpriteBitmap::followPointer() {
  if (recycleMe || !alive || !visible() || !tooltip_ || !tooltip_->visible()) return;
  tooltip_->update();
  // Beside the pointer, moved left or up just enough to stay whole on the stage.
  tooltip_->setX(std::min(Defines::mouseX + kTooltipOffset, Defines::stageWidth - tooltip_->coveredWidth()));
  // On a stage 480 high, a hint 100 high with the pointer at 450 gets min(460, 380) = 380 and ends
  // at the bottom edge.
  tooltip_->setY(std::min(Defines::mouseY + kTooltipOffset, Defines::stageHeight - tooltip_->coveredHeight()));
}

void SpriteBitmap::updateDebugMarkers() {
  if (!Defines::debugMC || !sprite) return;
  if (!debugMarkers_) debugMarkers_ = std::make_unique<DebugMarkers>();
  // The markers live on the debug layer, so they need stage coordinates; they
  // show while the sprite does.
  const platform::Affine toStage = sprite->parent() ? sprite->parent()->globalTransform() : platform::Affine{};
  const bool shown = visible();
  auto place = [&toStage, shown](platform::Image& marker, double px, double py) {
    const platform::Point p = toStage.apply({f(px), f(py)});
    // Half the marker's size is taken off so that its middle, not its corner, lies on the point.
    marker.setPosition(p.x - kMarkerSize / 2.0f, p.y - kMarkerSize / 2.0f);
    marker.setVisible(shown);
  };
  place(*debugMarkers_->anchor, x(), y());
  place(*debugMarkers_->center, centerSpriteX(), centerSpriteY());
  place(*debugMarkers_->corner, topLeftCornerX(), topLeftCornerY());
}

const platform::Image* SpriteBitmap::debugMarker(int index) const {
  if (!debugMarkers_) return nullptr;
  const std::unique_ptr<platform::Image>* markers[] = {&debugMarkers_->anchor, &debugMarkers_->center,
                                                       &debugMarkers_->corner};
  return index >= 0 && index < 3 ? markers[index]->get() : nullptr;
}

// With 10 health, a hit of 12 leaves -2 and kills. The check on `alive` keeps later hits from
// calling kill() a second time.
void SpriteBitmap::hurt(double damage, SpriteBasic* /*whoHurtMe*/, bool /*crit*/) {
  if (!alive) return;
  health_ -= damage;
  if (health_ <= 0) kill();
}

// Only clears the flag: the sprite stays visible and recycleMe stays false, so hiding it and
// freeing it for a pool are up to overrides or the owner.
void SpriteBitmap::kill(bool /*instaRecycle*/) { alive = false; }

void SpriteBitmap::destroy() {
  if (sprite) sprite->removeChildren();
  // Must come before the container is released, since the hint's two listeners are taken off it.
  clearTooltip();
  sprite.reset();
  spriteSheet.reset();
  frameHolder.reset();
  colorLayer_.reset();
  colorSheet_.reset();
  debugMarkers_.reset();
  currentAnimation = nullptr;
  animations.clear();
  SpriteBasic::destroy();
}

// Tests the anchor alone, not the picture's extent, and a point exactly on an edge still counts as
// inside. The anchor is in the parent's coordinates, so the answer fits a layer that is neither
// shifted nor scaled against the stage.
bool SpriteBitmap::isOutsideOfScreen() const {
  return x() < 0 || y() < 0 || x() > Defines::stageWidth || y() > Defines::stageHeight;
}

// A null hint is ignored and leaves the present one attached; clearTooltip() is the way to remove
// it.
void SpriteBitmap::setTooltip(std::unique_ptr<Tooltip> tooltip) {
  if (!tooltip) return;
  if (Defines::distributionMode == Defines::ANDROID_DISTRIBUTION_MODE) {
    // Kept, so that whoever still points at it is safe, but never shown.
    tooltip->disabled = true;
    tooltip->setVisible(false);
    clearTooltip();
    tooltip_ = std::move(tooltip);
    return;
  }
  // Has to run before the new hint is stored, or it would destroy that one instead.
  clearTooltip();
  tooltip_ = std::move(tooltip);
  tooltip_->setVisible(false);
  if (!sprite) return;
  rollOverListener_ = sprite->on(platform::MouseEventType::RollOver, [this](const platform::MouseEvent&) {
    if (tooltip_) tooltip_->setVisible(true);
  });
  rollOutListener_ = sprite->on(platform::MouseEventType::RollOut, [this](const platform::MouseEvent&) {
    if (tooltip_) tooltip_->setVisible(false);
  });
}

// The hint's own container is on no layer (its pieces are), so there is nothing
// to take off a layer here.
void SpriteBitmap::clearTooltip() {
  if (!tooltip_) return;
  if (sprite) {
    sprite->off(rollOverListener_);
    sprite->off(rollOutListener_);
  }
  rollOverListener_ = rollOutListener_ = 0;
  tooltip_->destroy();
  tooltip_.reset();
}

// Picks a getter and setter pair for the property and hands both to the global tweens. The lambdas
// hold `this`, so the tween must not outlive the sprite. An unsupported property is logged, starts
// nothing and returns 0.
platform::TweenId SpriteBitmap::tweenTo(platform::TweenProperty property, double end, double seconds,
                                        platform::TweenOptions options) {
  platform::Tweens::Getter get;
  platform::Tweens::Setter set;
  switch (property) {
    case platform::kTweenX:
      get = [this] { return f(x()); };
      set = [this](float v) { setX(v); };
      break;
    case platform::kTweenY:
      get = [this] { return f(y()); };
      set = [this](float v) { setY(v); };
      break;
    case platform::kTweenAlpha:
      get = [this] { return f(alpha()); };
      set = [this](float v) { setAlpha(v); };
      break;
    case platform::kTweenScaleX:
      // A sprite mirrored at -1 and tweened to 2 runs from 1 to 2 and ends at -2; starting from
      // the signed value would shrink it through 0 first.
      get = [this] { return f(std::fabs(scaleX())); };  // the setter keeps the sign
      set = [this](float v) { setScaleX(v); };
      break;
    case platform::kTweenScaleY:
      get = [this] { return f(std::fabs(scaleY())); };
      set = [this](float v) { setScaleY(v); };
      break;
    default:
      platform::log("a sprite cannot tween property " + std::to_string(property));
      return 0;
  }
  // Registered under the SpriteBasic address because that is the pointer ~SpriteBasic() reports;
  // with several base classes, another pointer to the same object may differ.
  return platform::Tweens::global().to(static_cast<const SpriteBasic*>(this), property, std::move(get), std::move(set),
                                       f(end), f(seconds), std::move(options));
}

// From here on, each accessor tolerates a destroyed sprite: getters give 0, false or a scale of 1,
// and setters do nothing.
double SpriteBitmap::x() const { return sprite ? sprite->x() : 0; }
double SpriteBitmap::y() const { return sprite ? sprite->y() : 0; }
void SpriteBitmap::setX(double value) {
  if (sprite) sprite->setX(f(value));
}
void SpriteBitmap::setY(double value) {
  if (sprite) sprite->setY(f(value));
}
double SpriteBitmap::width() const { return sprite ? sprite->width() : 0; }
double SpriteBitmap::height() const { return sprite ? sprite->height() : 0; }
void SpriteBitmap::setWidth(double value) {
  if (sprite) sprite->setWidth(f(value));
}
void SpriteBitmap::setHeight(double value) {
  if (sprite) sprite->setHeight(f(value));
}
double SpriteBitmap::scaleX() const { return sprite ? sprite->scaleX() : 1; }
double SpriteBitmap::scaleY() const { return sprite ? sprite->scaleY() : 1; }
void SpriteBitmap::setScaleX(double value) {
  // The sign of `value` is dropped: on a sprite at -1, both 0.5 and -0.5 give -0.5. Mirroring is
  // changed through setFacing().
  if (sprite) sprite->setScaleX(f(std::copysign(std::fabs(value), sprite->scaleX())));
}
void SpriteBitmap::setScaleY(double value) {
  if (sprite) sprite->setScaleY(f(std::copysign(std::fabs(value), sprite->scaleY())));
}
double SpriteBitmap::alpha() const { return sprite ? sprite->alpha() : 0; }
bool SpriteBitmap::visible() const { return sprite && sprite->visible(); }
void SpriteBitmap::setAlpha(double value) {
  if (sprite) sprite->setAlpha(f(value));
}
void SpriteBitmap::setVisible(bool value) {
  if (sprite) sprite->setVisible(value);
  // A sprite that hides as it ends its life is not updated again: its markers
  // go with it now, and come back with its next update.
  if constexpr (Defines::DEBUG_MODE && Defines::DEBUG_POINTS) {
    if (debugMarkers_ && !value) {
      for (auto* marker : {&debugMarkers_->anchor, &debugMarkers_->center, &debugMarkers_->corner}) {
        (*marker)->setVisible(false);
      }
    }
  }
}

// An anchor at 100 with offset -16 and scale -2 gives 100 - 16 * 2 = 68.
double SpriteBitmap::topLeftCornerX() const { return x() + offsetX_ * std::fabs(scaleX()); }
double SpriteBitmap::topLeftCornerY() const { return y() + offsetY_ * std::fabs(scaleY()); }

void SpriteBitmap::setFacing(unsigned value) {
  if (value == facing_) return;
  // Kept even without a container. It starts at 0, which is neither side, so the first real facing
  // gets past the check above.
  facing_ = value;
  if (sprite) turnTo(*sprite, value);
}

int SpriteBitmap::totalFrames() const {
  if (!spriteSheet || !frameHolder || frameWidth_ <= 0) {
    platform::log("Total Frames nulo");
    return 0;
  }
  // Whole frames only: a sheet 130 wide with frames of 32 counts 4.
  return spriteSheet->width() / frameWidth_;
}

// The limit includes the buffs: a base of 10 with bonus 5 and multiplier 2 caps the value at 30.
// There is no lower limit, and reaching 0 here does not kill; only hurt() does that.
void SpriteBitmap::setHealth(double value) { health_ = std::min(value, maxHealth()); }
