#pragma once
// Small drawing helpers over Cairo for the asset generator: every picture is drawn from code, the same
// bytes on every run.

#include <cairo.h>

#include <span>
#include <string>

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
  /// A closed polygon, filled, then outlined when `strokeWidth` is above 0.
  void polygon(std::span<const Point> points, const Colour& fill, const Colour& stroke = {},
               double strokeWidth = 0);
  /// Keeps every later drawing inside the rectangle until the matching `unclip`; clips nest.
  void clip(double x, double y, double w, double h);
  void unclip();
  /// Text centred on (cx, cy), in a font family ("DejaVu Sans"), bold or not, at a pixel size.
  void textCentred(const std::string& text, double cx, double cy, double size, const Colour& c,
                   const std::string& family = "DejaVu Sans", bool bold = true);
  /// How far `text` advances at a pixel size.
  double textWidth(const std::string& text, double size, const std::string& family = "DejaVu Sans",
                   bool bold = true);
  /// The largest size, at most `size`, at which `text` fits in `maxWidth`.
  double fitSize(const std::string& text, double size, double maxWidth, const std::string& family = "DejaVu Sans",
                 bool bold = true);

  /// Writes the picture, making the folders it needs; false when it cannot.
  bool save(const std::string& path) const;

 private:
  int m_w, m_h;
  cairo_surface_t* m_surface;
  cairo_t* m_cr;
};

}  // namespace tools
