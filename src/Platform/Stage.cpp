/*
 * Turns queued pointer input into mouse events on the display tree. The input methods append to a
 * queue, and applyInput() drains it in order, updating pointer, button and hover. Press, release
 * and hover each find their target through hitTest() and dispatch along its ancestors. Targets are
 * remembered as weak handles, so one destroyed by a listener or between frames reads as null.
 */
#include "Platform/Stage.h"

#include <algorithm>

namespace platform {
namespace {

DisplayObject* lock(const std::weak_ptr<DisplayObject*>& handle) {
  const auto p = handle.lock();
  return p ? *p : nullptr;
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::pointerMoved(Point p, bool inside) { queue_.push_back({InputKind::Move, p, inside}); }
void Stage::buttonPressed() { queue_.push_back({InputKind::Press, {}, true}); }
void Stage::buttonReleased() { queue_.push_back({InputKind::Release, {}, true}); }

// Looks at queued presses too, since one not yet applied would otherwise leave the button held.
// The move to outside goes first, so the release lands on the root and an object that was pressed
// gets no click.
void Stage::focusLost() {
  if (down_ || std::any_of(queue_.begin(), queue_.end(), [](const Input& i) { return i.kind == InputKind::Press; })) {
    queue_.push_back({InputKind::Move, pointer_, false});
    queue_.push_back({InputKind::Release, {}, false});
  }
}

void Stage::applyInput() {
  bool pressedThisFrame = false;
  while (!queue_.empty()) {
    const Input input = queue_.front();
    // Whatever is queued behind the release waits with it, which keeps the order: Press, Release,
    // Press in one frame gives Down now, then Up and Down in the next.
    if (input.kind == InputKind::Release && pressedThisFrame) break;  // held back one frame
    queue_.pop_front();
    switch (input.kind) {
      case InputKind::Move:
        pointer_ = input.at;
        inside_ = input.inside;
        updateHover();  // a press right after a move lands on what the pointer is over now
        break;
      case InputKind::Press:
        if (!down_) {
          press();
          pressedThisFrame = true;
        }
        break;
      case InputKind::Release:
        if (down_) release();
        break;
    }
  }
  updateHover();
}

void Stage::press() {
  down_ = true;
  DisplayObject* target = inside_ ? hitTest(pointer_) : &root_;
  pressTarget_ = target->handle();
  bubble(MouseEventType::Down, target);
}

void Stage::release() {
  down_ = false;
  DisplayObject* target = inside_ ? hitTest(pointer_) : &root_;
  // A pressed object that has since been destroyed locks to null, which cannot equal the target,
  // so there is no click.
  const bool click = lock(pressTarget_) == target;
  pressTarget_.reset();
  // Taken before Up is sent, because an Up listener may destroy the target.
  const auto alive = target->handle();
  bubble(MouseEventType::Up, target);
  if (click && lock(alive)) bubble(MouseEventType::Click, target);
}

void Stage::updateHover() {
  DisplayObject* target = inside_ ? hitTest(pointer_) : nullptr;
  DisplayObject* previous = lock(hoverTarget_);
  if (target == previous && previous) return;
  if (!target && !previous && hoverPath_.empty()) return;

  // The new hover is stored before any listener runs, so a nested call compares against it.
  // Objects on both paths hear no roll events: going from one button to another in the same panel
  // rolls out of the first and over the second, but not the panel.
  const Path oldPath = hoverPath_;
  const Path newPath = pathOf(target);
  hoverTarget_ = target ? target->handle() : std::weak_ptr<DisplayObject*>();
  hoverPath_ = newPath;

  auto inPath = [](const Path& path, DisplayObject* o) {
    return std::any_of(path.begin(), path.end(), [o](const auto& h) { return lock(h) == o; });
  };
  if (previous) bubble(MouseEventType::Out, previous);
  for (const auto& h : oldPath) {
    DisplayObject* o = lock(h);
    if (o && !inPath(newPath, o)) o->dispatch({MouseEventType::RollOut, previous, o, pointer_});
  }
  // The Out and RollOut listeners may have destroyed the target or moved the hover on, and then
  // Over is stale.
  if (target && lock(hoverTarget_) == target) bubble(MouseEventType::Over, target);
  for (auto it = newPath.rbegin(); it != newPath.rend(); ++it) {
    DisplayObject* o = lock(*it);
    if (o && !inPath(oldPath, o)) o->dispatch({MouseEventType::RollOver, target, o, pointer_});
  }
}

Stage::Path Stage::pathOf(DisplayObject* target) const {
  Path path;
  for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->handle());
  return path;
}

void Stage::bubble(MouseEventType type, DisplayObject* target) {
  // The path is taken before anyone runs: listeners may move or destroy objects.
  const Path path = pathOf(target);
  for (const auto& h : path) {
    if (DisplayObject* o = lock(h)) o->dispatch({type, target, o, pointer_});
  }
}

Rect Stage::maskRect(const DisplayObject& mask) { return mask.globalTransform().mapRect(mask.contentBounds()); }

DisplayObject* Stage::hitTest(Point p) {
  for (int i = root_.numChildren() - 1; i >= 0; --i) {
    if (DisplayObject* hit = find(*root_.childAt(i), Affine{}, p)) return hit;
  }
  return &root_;
}

// Searches depth first from the last child to the first, carrying the transform down. A container
// has no area of its own: it is hit through the images inside it. Null, also from accept(), lets
// the search go on to what lies beneath.
DisplayObject* Stage::find(DisplayObject& object, const Affine& parentToStage, Point p) {
  if (!object.visible() || object.isMask()) return nullptr;
  if (object.mask() && !maskRect(*object.mask()).contains(p)) return nullptr;
  const Affine toStage = parentToStage * object.localTransform();
  if (Container* container = object.asContainer()) {
    const auto& children = container->children();
    for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
      if (DisplayObject* hit = find(*children[static_cast<std::size_t>(i)], toStage, p)) return hit;
    }
    return nullptr;
  }
  const Point local = toStage.inverse().apply(p);
  if (!object.contentBounds().contains(local)) return nullptr;
  return accept(object);
}

// An image was hit: the target is its container, or the outermost ancestor that
// keeps its children's hits; a container that takes no mouse lets the hit through.
DisplayObject* Stage::accept(DisplayObject& image) {
  DisplayObject* target = image.parent();
  if (!target) return nullptr;
  // Walks all the way up without stopping, so the outermost wins: if a button and the panel around
  // it both keep their children's hits, the target is the panel.
  for (DisplayObject* o = target->parent(); o; o = o->parent()) {
    if (!o->mouseChildren()) target = o;
  }
  if (target == &root_) return &root_;
  return target->mouseEnabled() ? target : nullptr;
}

}  // namespace platform
