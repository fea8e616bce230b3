#pragma once
// The base of nearly every visible object: a picture cut from a sprite sheet,
// named animations stepped by the frame time, velocity motion, mirroring, a
// health value and an optional hint that follows the pointer over it.
//
// A sheet is one horizontal strip of equal frames: frame n is the frame-sized
// rectangle at x = n * frame width. The sprite's position is its anchor and the
// picture sits at (offsetX, offsetY) from it, so a negative half-frame offset
// centres the picture on the anchor. The sprite shows its frame straight from
// the shared sheet of the bitmap cache, so a standing sprite costs nothing and
// changing frames copies no pixels.
//
// A team-coloured object (a unit, a castle) gives its tinted colour sheet of the
// same layout to setColorLayer(): that sheet's frame is drawn under the body's,
// frame for frame, and the body's transparent pixels let it show.
#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Animated.h"
#include "Engine/Motion.h"
#include "Engine/ResourcePool.h"
#include "Engine/SpriteBasic.h"
#include "Platform/Display.h"
#include "Platform/Pixels.h"
#include "Platform/Tween.h"

class Tooltip;

class SpriteBitmap : public SpriteBasic, public Animated, public Motion {
 public:
  // The frame last drawn after init(): none, so the next step draws.
  static constexpr int NO_FRAME = -1;

  explicit SpriteBitmap(platform::Container* mainMC, unsigned owner = NO_OWNER);
  ~SpriteBitmap() override;

  // Starts or restarts one life: in use, alive, health 10 of 10, at rest, at the
  // start of the current animation. The picture, the animations, the position,
  // the facing, the visibility and the hint stay as they were.
  void init() override;

  // Shows sheet frame `frameNumber` (and the colour layer's); nothing when that
  // frame is already shown, unless forced. A frame past the sheet's end changes
  // nothing.
  virtual void setFrame(int frameNumber, bool force = false);

  // The asset's untinted sheet cut into frames of the given size (0 or less: the
  // whole sheet), showing frame 0 at the offsets. Replaces whatever the
  // container held; a colour layer given before stays.
  virtual void loadGraphic(const PictureAsset& image, double offsetX = 0, double offsetY = 0, int frameWidth = 0,
                           int frameHeight = 0);
  // A plain rectangle instead of a picture (masks, click areas, hint boxes):
  // `color` is ARGB when `transparent`, else RGB made opaque.
  void createBitmap(int width, int height, std::uint32_t color, double offsetX = 0, double offsetY = 0,
                    bool transparent = true);
  // Draws this sheet's frame under the body's from now on, and redraws at once.
  void setColorLayer(std::shared_ptr<const platform::PixelBuffer> sheet);

  // One frame: motion, then animation, then the hint follows the pointer.
  void update() override;
  // Takes `damage` off the health (no lower limit) and kills at 0 or below;
  // nothing once dead. The attacker and the critical flag serve the overrides.
  virtual void hurt(double damage, SpriteBasic* whoHurtMe = nullptr, bool crit = false);
  virtual void kill(bool instaRecycle = false);
  // Releases the picture, the container, the hint and the animations. Afterwards
  // alpha() reads 0 and visible() false.
  void destroy() override;

  bool isOutsideOfScreen() const;

  // Attaches a hint that shows while the pointer rests on this sprite and follows
  // it. The sprite owns the hint from now on (releasing any previous one); the
  // hint's pieces are already on their layer. On Android no hint ever shows: it
  // is disabled and hidden.
  void setTooltip(std::unique_ptr<Tooltip> tooltip);
  void clearTooltip();
  Tooltip* tooltip() const { return tooltip_.get(); }

  // Tweens one of the sprite's own properties through its setters, so an
  // override that moves more than the container (a caption, a bar's parts)
  // moves all of it. kTweenX, kTweenY, kTweenAlpha, and kTweenScaleX and
  // kTweenScaleY, which tween the size and keep the mirroring.
  platform::TweenId tweenTo(platform::TweenProperty property, double end, double seconds,
                            platform::TweenOptions options = {});

  // The anchor.
  double x() const;
  double y() const;
  virtual void setX(double value);
  virtual void setY(double value);
  // The container's displayed size, scale and children included.
  virtual double width() const;
  virtual double height() const;
  void setWidth(double value);
  void setHeight(double value);
  // The scale setters keep the sign, so a mirrored sprite stays mirrored.
  double scaleX() const;
  double scaleY() const;
  virtual void setScaleX(double value);
  virtual void setScaleY(double value);
  double alpha() const;
  bool visible() const;
  virtual void setAlpha(double value);
  virtual void setVisible(bool value);
  double offsetX() const { return offsetX_; }
  double offsetY() const { return offsetY_; }
  // The picture's corner: the anchor plus the offsets at the current scale,
  // mirroring left out.
  double topLeftCornerX() const;
  double topLeftCornerY() const;
  double centerSpriteX() const { return topLeftCornerX() + width() / 2; }
  double centerSpriteY() const { return topLeftCornerY() + height() / 2; }
  unsigned facing() const { return facing_; }
  // FACING_LEFT mirrors the sprite about its anchor, FACING_RIGHT undoes it; an
  // unmirrored picture faces right.
  void setFacing(unsigned value);
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  // Frames in the sheet; 0, with a log line, before any picture is loaded.
  int totalFrames() const;
  // The health, at most maxHealth().
  double health() const { return health_; }
  void setHealth(double value);
  // (base maximum + maxHealthBonus) * maxHealthMult.
  virtual double maxHealth() const { return (maxHealth_ + maxHealthBonus) * maxHealthMult; }
  // Sets the base maximum.
  void setMaxHealth(double value) { maxHealth_ = value; }

  // The sheet's rectangle of frame n.
  platform::IntRect frameRect(int frameNumber) const;

  bool alive = false;
  bool immovable = false;
  bool skipMotion = false;
  bool skipAnimation = false;
  double healthBonus = 0, healthMult = 1;  // for subclasses that buff health
  double maxHealthBonus = 0, maxHealthMult = 1;

  // The anchor, centre and top-left corner markers of a debug build (0, 1, 2);
  // null until its first update there, and in any other build.
  const platform::Image* debugMarker(int index) const;

  std::shared_ptr<const platform::PixelBuffer> spriteSheet;
  std::unique_ptr<platform::Image> frameHolder;  // the picture, the container's child at the offsets
  int lastPlayedFrame = NO_FRAME;

 protected:
  // Puts `pixels` (or its `source` rectangle) in the container as the picture,
  // replacing everything the container held.
  void showPicture(std::shared_ptr<const platform::PixelBuffer> pixels, std::optional<platform::IntRect> source,
                   double offsetX, double offsetY);
  void setFrameSize(int width, int height) { frameWidth_ = width, frameHeight_ = height; }

 private:
  struct DebugMarkers;
  void followPointer();
  void updateDebugMarkers();

  double offsetX_ = 0, offsetY_ = 0;
  int frameWidth_ = 0, frameHeight_ = 0;
  unsigned facing_ = 0;
  double health_ = 0, maxHealth_ = 0;

  std::shared_ptr<const platform::PixelBuffer> colorSheet_;
  std::unique_ptr<platform::Image> colorLayer_;

  std::unique_ptr<Tooltip> tooltip_;
  platform::ListenerId rollOverListener_ = 0, rollOutListener_ = 0;
  std::unique_ptr<DebugMarkers> debugMarkers_;
};
