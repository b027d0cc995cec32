#pragma once
// Small drawing helpers over Cairo for the asset generator: every picture is drawn from code, the same
// bytes on every run.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tools {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;  ///< 0 to 1
  static Colour rgb(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
};

struct Point {
  double x = 0, y = 0;
};

/// A transparent ARGB picture of w x h pixels, written as PNG by `save`.
class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return m_cr; }
  int width() const { return m_w; }
  int height() const { return m_h; }

  void fill(const Colour& c);
  void rect(double x, double y, double w, double h, const Colour& fill);
  void outline(double x, double y, double w, double h, const Colour& stroke, double width);
  void roundedRect(double x, double y, double w, double h, double radius, const Colour& fill);
  void circle(double cx, double cy, double radius, const Colour& fill);
  /// An ellipse, filled, then outlined when `strokeWidth` is above 0.
  void ellipse(double cx, double cy, double rx, double ry, const Colour& fill, const Colour& stroke = {},
               double strokeWidth = 0);
  /// A rounded rectangle, filled, then outlined inside its edge when `strokeWidth` is above 0.
  void roundedBox(double x, double y, double w, double h, double radius, const Colour& fill,
                  const Colour& stroke = {}, double strokeWidth = 0);
  /// An open line through the points, `width` wide, with round ends and joins.
  void line(std::span<const Point> points, const Colour& c, double width);
  void line(double x1, double y1, double x2, double y2, const Colour& c, double width);
  /// An arc of a circle between two angles in degrees (0 points right, 90 down), round ends.
  void arc(double cx, double cy, double radius, double fromDegrees, double toDegrees, const Colour& c,
           double width);
  /// A closed polygon, filled, then outlined when `strokeWidth` is above 0.
  void polygon(std::span<const Point> points, const Colour& fill, const Colour& stroke = {},
               double strokeWidth = 0);
  /// While on, every shape drawn clears what it covers to fully transparent instead of painting.
  void setErasing(bool on);
  /// Keeps every later drawing inside the rectangle until the matching `unclip`; clips nest.
  void clip(double x, double y, double w, double h);
  void unclip();
  /// Moves the origin to (x, y), then turns (degrees, clockwise on the picture) and scales every later
  /// drawing until the matching `popTransform`; transforms nest, and so do clips inside them.
  void pushTransform(double x, double y, double degrees = 0, double sx = 1, double sy = 1);
  void popTransform();
  /// Text centred on (cx, cy), in a font family ("DejaVu Sans"), bold or not, at a pixel size.
  void textCentred(const std::string& text, double cx, double cy, double size, const Colour& c,
                   const std::string& family = "DejaVu Sans", bool bold = true);
  /// Text with its left end at x and its baseline at y.
  void textAt(const std::string& text, double x, double baseline, double size, const Colour& c,
              const std::string& family = "DejaVu Sans", bool bold = true);
  /// Text centred on (cx, cy) with a rim of `rimWidth` in `rim` around every letter, under the fill.
  void textRimmed(const std::string& text, double cx, double cy, double size, const Colour& fill,
                  const Colour& rim, double rimWidth, const std::string& family = "DejaVu Sans",
                  bool bold = true);
  /// How far `text` advances at a pixel size.
  double textWidth(const std::string& text, double size, const std::string& family = "DejaVu Sans",
                   bool bold = true);
  /// The largest size, at most `size`, at which `text` fits in `maxWidth`.
  double fitSize(const std::string& text, double size, double maxWidth,
                 const std::string& family = "DejaVu Sans", bool bold = true);

  /// `text` cut at its blanks into lines no wider than `maxWidth` (a single word wider than that keeps
  /// its own line).
  std::vector<std::string> wrap(const std::string& text, double size, double maxWidth,
                                const std::string& family = "DejaVu Sans", bool bold = true);

  /// Draws the PNG file at `path` scaled to fit the box (x, y, w, h), centred in it, never enlarged;
  /// false when the file cannot be read. Its size goes to `width` and `height` when they are given.
  bool picture(const std::string& path, double x, double y, double w, double h, int* width = nullptr,
               int* height = nullptr);
  /// Rewrites every pixel through `fn(x, y, argb)`; the words are premultiplied, as Cairo keeps them.
  void mapPixels(const std::function<std::uint32_t(int x, int y, std::uint32_t argb)>& fn);

  /// Writes the picture, making the folders it needs; false when it cannot.
  bool save(const std::string& path) const;

 private:
  int m_w, m_h;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

}  // namespace tools
