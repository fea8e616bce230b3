#pragma once
// The display tree: containers holding images (and other containers), each with a
// position, scale, rotation, alpha, visibility, optional rectangle mask, colour
// transform, glow and blend mode. Objects are owned by the game (values or
// unique_ptr); a parent only borrows its children. An object leaves its parent,
// its mask links, its tweens and its listeners when it dies.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Color.h"
#include "Platform/Geometry.h"
#include "Platform/Pixels.h"

namespace platform {

class Container;
class DisplayObject;

enum class MouseEventType { Down, Up, Click, Over, Out, RollOver, RollOut };

struct MouseEvent {
  MouseEventType type;
  DisplayObject* target;         // the container that was hit
  DisplayObject* currentTarget;  // the object whose listener runs
  Point stage;                   // pointer position on the stage
};

using MouseListener = std::function<void(const MouseEvent&)>;
using ListenerId = std::uint64_t;

class DisplayObject {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // Position, scale (negative mirrors), rotation in degrees clockwise, alpha.
  float x() const { return x_; }
  float y() const { return y_; }
  void setX(float v) { x_ = v; }
  void setY(float v) { y_ = v; }
  void setPosition(float px, float py) { x_ = px, y_ = py; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScaleX(float v) { scaleX_ = v; }
  void setScaleY(float v) { scaleY_ = v; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float alpha() const { return alpha_; }
  void setAlpha(float v) { alpha_ = v; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }

  // Bounds in the parent's space: scale and children included, hidden or not.
  Rect bounds() const { return localTransform().mapRect(contentBounds()); }
  float width() const { return bounds().w; }
  float height() const { return bounds().h; }
  // Scales the object so that its bounds take this size (an empty one is left alone).
  void setWidth(float w);
  void setHeight(float h);
  // Bounds of the content in the object's own space.
  virtual Rect contentBounds() const = 0;

  Affine localTransform() const { return Affine::make(x_, y_, scaleX_, scaleY_, rotation_); }
  // Own space to stage space. An object on no parent is in stage space.
  Affine globalTransform() const;
  Container* parent() const { return parent_; }
  // The topmost ancestor (the stage's root when the object is shown).
  const DisplayObject* root() const;

  // A rectangle mask: the bounds of `mask`, in its own transform, clip this
  // object's drawing and hits. The mask itself is never drawn or hit.
  void setMask(DisplayObject* mask);
  DisplayObject* mask() const { return mask_; }
  bool isMask() const { return !masking_.empty(); }

  void setColorTransform(const ColorTransform& t) { color_ = t; }
  const ColorTransform& colorTransform() const { return color_; }
  void setGlow(std::optional<Glow> glow) { glow_ = glow; }
  const std::optional<Glow>& glow() const { return glow_; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode blendMode() const { return blend_; }

  // Mouse: with mouseEnabled off, hits on this container's own images fall
  // through; with mouseChildren off, hits on children report this container.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  ListenerId on(MouseEventType type, MouseListener listener);
  void off(ListenerId id);
  void offAll();
  bool hasListeners(MouseEventType type) const;
  // Runs this object's listeners of the event's type (on a copy of the list, so a
  // listener may remove itself or others, or destroy this object).
  void dispatch(const MouseEvent& event);

  // A handle that reads null once the object is gone.
  std::weak_ptr<DisplayObject*> handle() const { return self_; }

  virtual Container* asContainer() { return nullptr; }
  virtual const Container* asContainer() const { return nullptr; }

 private:
  friend class Container;
  struct Listener {
    ListenerId id;
    MouseEventType type;
    std::shared_ptr<MouseListener> fn;
  };

  float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool mouseChildren_ = true;
  Container* parent_ = nullptr;
  DisplayObject* mask_ = nullptr;
  std::vector<DisplayObject*> masking_;  // the objects this one masks
  ColorTransform color_;
  std::optional<Glow> glow_;
  BlendMode blend_ = BlendMode::Normal;
  std::vector<Listener> listeners_;
  std::shared_ptr<DisplayObject*> self_;
};

class Container : public DisplayObject {
 public:
  Container() = default;
  ~Container() override;

  // Adds on top. Adding a child that has a parent moves it here.
  DisplayObject& addChild(DisplayObject& child);
  DisplayObject& addChildAt(DisplayObject& child, int index);
  void removeChild(DisplayObject& child);
  void removeChildAt(int index);
  void removeChildren();
  bool contains(const DisplayObject& child) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int index) const;
  int childIndex(const DisplayObject& child) const;  // -1 when not a child
  void setChildIndex(DisplayObject& child, int index);
  const std::vector<DisplayObject*>& children() const { return children_; }

  Rect contentBounds() const override;
  Container* asContainer() override { return this; }
  const Container* asContainer() const override { return this; }

 private:
  std::vector<DisplayObject*> children_;
};

// A picture: the whole of a pixel buffer or one rectangle of it (a frame shown
// straight from a shared sheet). The buffer is shared, not copied.
class Image : public DisplayObject {
 public:
  Image() = default;
  explicit Image(std::shared_ptr<const PixelBuffer> pixels, std::optional<IntRect> source = std::nullopt);

  void setPixels(std::shared_ptr<const PixelBuffer> pixels, std::optional<IntRect> source = std::nullopt);
  void setSource(std::optional<IntRect> source) { source_ = source; }
  const std::shared_ptr<const PixelBuffer>& pixels() const { return pixels_; }
  // The rectangle of the buffer shown (all of it when no source is set).
  IntRect sourceRect() const;

  Rect contentBounds() const override;

 private:
  std::shared_ptr<const PixelBuffer> pixels_;
  std::optional<IntRect> source_;
};

}  // namespace platform
