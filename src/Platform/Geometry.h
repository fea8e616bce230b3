/*
 * Supplies the plain value types that positions, bounds and hits are computed with. An Affine is
 * built from an object's settings, chained with others by multiplication, and then maps points or
 * whole rectangles.
 */
#pragma once
// Points, rectangles and the 2D affine transform of the display tree.
#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
  float x = 0;
  float y = 0;
};

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  // The right and bottom edges are outside, so rectangles side by side never both claim a point on
  // their shared edge.
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect united(const Rect& o) const {
    // Lets a union start from a default Rect without pulling in the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    const float l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect intersected(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that don't overlap give size 0 rather than a negative one: spans 0 to 10 and 20
    // to 25 give width 0 at x 20.
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
  }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine make(float x, float y, float scaleX, float scaleY, float rotationDegrees) {
    if (rotationDegrees == 0) return {scaleX, 0, 0, scaleY, x, y};
    const float r = rotationDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scale applies first, then rotation, then the move. At 90 degrees with scale 2, (1, 0) lands
    // at about (0, 2) from the position.
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (*this) after (inner): first inner, then this.
  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Affine inverse() const {
    const float det = a * d - b * c;
    // A zero scale can't be undone, so every point then maps to (0, 0) instead of dividing by
    // zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The axis-aligned box around the transformed rectangle.
  Rect mapRect(const Rect& r) const {
    // All four corners are needed because rotation or mirroring can make any of them the extreme
    // one. A 100 by 20 box turned 90 degrees becomes about 20 by 100.
    const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                        apply({r.right(), r.bottom()})};
    float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  bool rotates() const { return b != 0 || c != 0; }
};

}  // namespace platform
