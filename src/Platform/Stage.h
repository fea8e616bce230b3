#pragma once
// The stage: the root of the display tree, the pointer, and the mouse events it
// turns into. Input arrives from the window between frames and is applied at the
// start of the next frame; a release that arrives in the same frame as its press
// waits one frame, so a quick tap is still seen as held for a frame.
#include <deque>
#include <memory>
#include <vector>

#include "Platform/Display.h"

namespace platform {

enum class Cursor { Arrow, Hand };

class Stage {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;

  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Container& root() { return root_; }
  const Container& root() const { return root_; }
  std::uint32_t backgroundColor() const { return background_; }
  void setBackgroundColor(std::uint32_t rgb) { background_ = rgb; }

  // Raw input, in stage coordinates. Queued until applyInput().
  void pointerMoved(Point p, bool inside = true);
  void buttonPressed();
  void buttonReleased();
  // The window lost focus: a held button counts as released.
  void focusLost();

  // Applies the queued input, then lets hover follow whatever moved under a
  // still pointer. Called once per frame, before the game's frame.
  void applyInput();
  // Hover only; also called after the frame's update and tweens.
  void updateHover();

  Point pointer() const { return pointer_; }
  bool buttonDown() const { return down_; }

  // The object a press at `p` would reach: the container of the topmost image
  // there, or the root when nothing is hit.
  DisplayObject* hitTest(Point p);

  void setCursor(Cursor c) { cursor_ = c; }
  Cursor cursor() const { return cursor_; }

  // Bounds of a mask in stage space.
  static Rect maskRect(const DisplayObject& mask);

 private:
  enum class InputKind { Move, Press, Release };
  struct Input {
    InputKind kind;
    Point at;
    bool inside;
  };
  using Path = std::vector<std::weak_ptr<DisplayObject*>>;

  DisplayObject* find(DisplayObject& object, const Affine& parentToStage, Point p);
  DisplayObject* accept(DisplayObject& image);
  Path pathOf(DisplayObject* target) const;
  void bubble(MouseEventType type, DisplayObject* target);
  void press();
  void release();

  Container root_;
  std::uint32_t background_ = 0x000000;
  Point pointer_;
  bool inside_ = false;
  bool down_ = false;
  std::deque<Input> queue_;
  std::weak_ptr<DisplayObject*> pressTarget_;
  std::weak_ptr<DisplayObject*> hoverTarget_;
  Path hoverPath_;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace platform
