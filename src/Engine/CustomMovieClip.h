#pragma once
// Named-animation playback over a timeline clip instead of a sheet: the spells'
// effect clips and the portal's logo. An entry of an animation is a clip frame;
// clip frames count from 1 and 0 shows the first one too, so an animation over
// 0 .. N-1 shows the first frame twice and stops one short of frame N.
//
// It works like a sheet sprite, with these differences: x, y, the size and the
// facing act on the clip itself, which its owner puts on a layer (the inherited
// container holds nothing); the animation steps whether or not the clip is
// shown; the clip's users set its visibility and mouse flags directly. Its
// users never init() it, and a clip that is not alive stands still.
#include <memory>
#include <string>

#include "Engine/Animated.h"
#include "Engine/Motion.h"
#include "Engine/ResourcePool.h"
#include "Engine/SpriteBasic.h"
#include "Platform/Clip.h"

class CustomMovieClip : public SpriteBasic, public Animated, public Motion {
 public:
  explicit CustomMovieClip(platform::Container* mainMC, unsigned owner = NO_OWNER);
  ~CustomMovieClip() override;

  void init() override;
  // Makes the clip, stopped on its first frame, at the offsets.
  void loadGraphic(const ClipAsset& mc, double offsetX = 0, double offsetY = 0);
  void loadGraphic(std::shared_ptr<const platform::ClipData> mc, double offsetX = 0, double offsetY = 0);
  // Stops the clip on its frame `frameNumber` (its frame scripts run as it
  // enters it); nothing when that frame was the last one asked for, unless forced.
  virtual void setFrame(int frameNumber, bool force = false);
  // An animation over every frame of the clip.
  void generateFullAnimation(std::string name, double frameRate = 0, bool looped = true);
  void update() override;
  virtual void hurt(double damage, SpriteBasic* whoHurtMe = nullptr);
  virtual void kill() { alive = false; }
  // Drops the clip and the animations.
  void destroy() override;

  double x() const;
  double y() const;
  virtual void setX(double value);
  virtual void setY(double value);
  virtual double width() const;
  virtual double height() const;
  double offsetX() const { return offsetX_; }
  double offsetY() const { return offsetY_; }
  // The clip's position plus the offsets, scale left out.
  double topLeftCornerX() const { return x() + offsetX_; }
  double topLeftCornerY() const { return y() + offsetY_; }
  double centerSpriteX() const { return topLeftCornerX() + width() / 2; }
  double centerSpriteY() const { return topLeftCornerY() + height() / 2; }
  unsigned facing() const { return facing_; }
  // FACING_LEFT mirrors the clip about its x, FACING_RIGHT undoes it.
  void setFacing(unsigned value);
  // Always 0: users read the clip's own frame count.
  int totalFrames() const { return 0; }

  std::unique_ptr<platform::Clip> movieClip;
  bool alive = false;
  bool immovable = false;
  double health = 0;
  double maxHealth = 0;
  int lastPlayedFrame = 0;  // a clip starts on its first frame, as if asked for 0

 private:
  double offsetX_ = 0, offsetY_ = 0;
  unsigned facing_ = 0;
};
