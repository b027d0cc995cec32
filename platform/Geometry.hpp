#pragma once
// Points, rectangles and the 2D affine transforms of the display list.

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
};

/// An axis-aligned box; `empty` boxes are the neutral element of `unite`.
struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool empty = true;

  double width() const { return empty ? 0 : xMax - xMin; }
  double height() const { return empty ? 0 : yMax - yMin; }
  void add(Point p) {
    if (empty) {
      xMin = xMax = p.x;
      yMin = yMax = p.y;
      empty = false;
      return;
    }
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  void unite(const Bounds& o) {
    if (o.empty) return;
    add({o.xMin, o.yMin});
    add({o.xMax, o.yMax});
  }
};

/// x' = a x + c y + tx, y' = b x + d y + ty. Screen y points down, so a positive rotation turns
/// clockwise on screen.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotateDegrees(double deg) {
    const double r = deg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  double determinant() const { return a * d - b * c; }

  /// The inverse, or nothing usable when the transform collapses the plane (a scale of 0).
  bool invert(Matrix& out) const {
    const double det = determinant();
    if (std::abs(det) < 1e-12) return false;
    const double id = 1.0 / det;
    out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
};

/// The box (0, 0, w, h) carried through m.
inline Bounds transformBox(const Matrix& m, double w, double h) {
  Bounds b;
  b.add(m.apply({0, 0}));
  b.add(m.apply({w, 0}));
  b.add(m.apply({0, h}));
  b.add(m.apply({w, h}));
  return b;
}

}  // namespace platform
