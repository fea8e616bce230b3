#pragma once
// The smallest thing an owner updates each frame and a pool hands out again:
// a display container, a side, and whether it is free for reuse. The owner puts
// the container on a layer; the object never does so by itself.
//
// Life: constructed free -> init() (in use) -> update() each frame -> either its
// life ends (it sets recycleMe and hides, and a pool may init() it again) or
// destroy() releases it for good.
#include <memory>

#include "Platform/Display.h"

class SpriteBasic {
 public:
  static constexpr unsigned NO_OWNER = 9999;
  // Where a picture faces; an unmirrored one faces right.
  static constexpr unsigned FACING_LEFT = 1;
  static constexpr unsigned FACING_RIGHT = 2;

  explicit SpriteBasic(platform::Container* mainMC, unsigned owner = NO_OWNER);
  virtual ~SpriteBasic();
  SpriteBasic(const SpriteBasic&) = delete;
  SpriteBasic& operator=(const SpriteBasic&) = delete;

  // Starts one life: the object is in use.
  virtual void init() { recycleMe = false; }
  virtual void update() {}
  // Releases what the object made; it is not used again.
  virtual void destroy() { mainMC = nullptr; }

  std::unique_ptr<platform::Container> sprite;  // null once destroyed
  platform::Container* mainMC;                  // the screen's layer, passed on to what the object makes
  bool recycleMe = true;                        // free for a pool to hand out
  unsigned owner;                               // the side, or NO_OWNER

 protected:
  // Mirrors the picture about its origin for FACING_LEFT and undoes that for
  // FACING_RIGHT; any other value leaves it alone.
  static void turnTo(platform::DisplayObject& picture, unsigned facing);
};
