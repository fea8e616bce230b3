/*
 * Keeps a tree of borrowed pointers in which every link is held at both ends: parent_ with
 * children_, and mask_ with masking_. Changes go through setMask, addChildAt and removeChild so
 * the two ends stay in step, and the destructors cut whatever links remain. Transforms are
 * composed upwards through parent_, while bounds are gathered from the children. Mouse events run
 * over a snapshot of the listeners that is checked again before each call.
 */
#include "Platform/Display.h"

#include <algorithm>

#include "Platform/Lifetime.h"

namespace platform {
namespace {

ListenerId nextListenerId = 1;

}  // namespace

DisplayObject::DisplayObject() : self_(std::make_shared<DisplayObject*>(this)) {}

// Handles share the pointer cell in self_, so nulling it first makes them read null even while a
// running dispatch still holds the cell.
DisplayObject::~DisplayObject() {
  *self_ = nullptr;
  if (parent_) parent_->removeChild(*this);
  setMask(nullptr);
  // Cleared directly, because calling setMask on the masked objects would edit masking_ during
  // this loop.
  for (DisplayObject* masked : masking_) masked->mask_ = nullptr;
  notifyDestroyed(this);
}

void DisplayObject::setWidth(float w) {
  const Rect content = contentBounds();
  // Measured at scale 1 with the rotation kept. Unrotated content 100 wide set to 50 gives scale
  // 0.5, or -0.5 if it was mirrored.
  const float unscaled = Affine::make(0, 0, 1, 1, rotation_).mapRect(content).w;
  if (unscaled <= 0) return;
  scaleX_ = (scaleX_ < 0 ? -w : w) / unscaled;
}

void DisplayObject::setHeight(float h) {
  const Rect content = contentBounds();
  const float unscaled = Affine::make(0, 0, 1, 1, rotation_).mapRect(content).h;
  if (unscaled <= 0) return;
  scaleY_ = (scaleY_ < 0 ? -h : h) / unscaled;
}

Affine DisplayObject::globalTransform() const {
  Affine t = localTransform();
  // Each ancestor multiplies from the left, so it applies after everything below it.
  for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
  return t;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

void DisplayObject::setMask(DisplayObject* mask) {
  // Setting the same mask twice must not list this object twice in masking_.
  if (mask_ == mask) return;
  if (mask_) {
    auto& list = mask_->masking_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  mask_ = mask;
  if (mask_) mask_->masking_.push_back(this);
}

ListenerId DisplayObject::on(MouseEventType type, MouseListener listener) {
  // One counter serves all objects, so an id from another object matches nothing in off().
  const ListenerId id = nextListenerId++;
  listeners_.push_back({id, type, std::make_shared<MouseListener>(std::move(listener))});
  return id;
}

void DisplayObject::off(ListenerId id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                   listeners_.end());
}

void DisplayObject::offAll() { listeners_.clear(); }

bool DisplayObject::hasListeners(MouseEventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::dispatch(const MouseEvent& event) {
  if (listeners_.empty()) return;
  // Listeners added during the dispatch are not in this copy and wait for the next event. The
  // shared pointers keep a function alive while it removes itself.
  std::vector<std::pair<ListenerId, std::shared_ptr<MouseListener>>> copy;
  for (const Listener& l : listeners_) {
    if (l.type == event.type) copy.emplace_back(l.id, l.fn);
  }
  const std::weak_ptr<DisplayObject*> alive = self_;
  for (auto& [id, fn] : copy) {
    // A listener may have destroyed this object or removed a later listener.
    const auto self = alive.lock();
    // Once the object is gone, listeners_ must not be touched, so this check comes before the
    // search below.
    if (!self || !*self) return;
    const bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [id = id](const Listener& l) { return l.id == id; });
    if (stillListening) (*fn)(event);
  }
}

Container::~Container() {
  // The children outlive the container. Without this, their own destructors would call removeChild
  // on a dead parent.
  for (DisplayObject* child : children_) child->parent_ = nullptr;
  children_.clear();
}

DisplayObject& Container::addChild(DisplayObject& child) { return addChildAt(child, numChildren()); }

DisplayObject& Container::addChildAt(DisplayObject& child, int index) {
  if (&child == this) return child;
  if (child.parent_) child.parent_->removeChild(child);
  // Clamped after the removal, since a child already here shortens the list. With A, B, C,
  // addChild(A) passes 3, which becomes 2 and gives B, C, A.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, &child);
  child.parent_ = this;
  return child;
}

void Container::removeChild(DisplayObject& child) {
  const auto it = std::find(children_.begin(), children_.end(), &child);
  if (it == children_.end()) return;
  children_.erase(it);
  child.parent_ = nullptr;
}

void Container::removeChildAt(int index) {
  if (DisplayObject* child = childAt(index)) removeChild(*child);
}

void Container::removeChildren() {
  while (!children_.empty()) removeChild(*children_.front());
}

bool Container::contains(const DisplayObject& child) const {
  // Starts at the child itself, so a container contains itself.
  for (const DisplayObject* p = &child; p; p = p->parent()) {
    if (p == this) return true;
  }
  return false;
}

DisplayObject* Container::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Container::childIndex(const DisplayObject& child) const {
  const auto it = std::find(children_.begin(), children_.end(), &child);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void Container::setChildIndex(DisplayObject& child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  children_.erase(children_.begin() + from);
  // The index counts positions in the list without the child.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, &child);
}

Rect Container::contentBounds() const {
  Rect all;
  for (const DisplayObject* child : children_) all = all.united(child->bounds());
  return all;
}

Image::Image(std::shared_ptr<const PixelBuffer> pixels, std::optional<IntRect> source)
    : pixels_(std::move(pixels)), source_(source) {}

void Image::setPixels(std::shared_ptr<const PixelBuffer> pixels, std::optional<IntRect> source) {
  pixels_ = std::move(pixels);
  source_ = source;
}

IntRect Image::sourceRect() const {
  if (source_) return *source_;
  if (!pixels_) return {};
  return {0, 0, pixels_->width(), pixels_->height()};
}

Rect Image::contentBounds() const {
  // The source's offset in the sheet is dropped: a source at (32, 0) sized 16 by 16 still has
  // bounds starting at (0, 0).
  const IntRect r = sourceRect();
  return {0, 0, static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace platform
