/*
 * Turns outlines given in a caller's own units into painted shapes on a cairo canvas. An `Xf` maps
 * the points to pixels, the pen hazes the fill for its role, and the rim's ink is then derived
 * from that hazed paint. Closed shapes end in `fillRimmed`, while limbs and strokes go through
 * `Canvas::line`. Coordinates scale with the `Xf`, but pen widths are already pixels and do not.
 * The shapes share one cairo context, so each outline starts a new path and later parts cover
 * earlier ones.
 */
#include <algorithm>
#include <cmath>

#include "tools/SheetArt.hpp"
#include "tools/SheetImages.hpp"

namespace tools::sheetart {

namespace {

constexpr double kDeg = M_PI / 180;

void source(cairo_t* cr, const Colour& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Replaces whatever path the context still holds. The empty check comes after that reset, so no
// points means an empty path, and `front()` and `subspan(1)` are never reached without a point.
void pathThrough(cairo_t* cr, std::span<const Point> pts, bool closed) {
  cairo_new_path(cr);
  if (pts.empty()) return;
  cairo_move_to(cr, pts.front().x, pts.front().y);
  for (const Point& p : pts.subspan(1)) cairo_line_to(cr, p.x, p.y);
  if (closed) cairo_close_path(cr);
}

/// Strokes the current path with the rim of a shape painted `paint`; round joins, so sharp tips stay
/// inside. The path is used up.
void rim(cairo_t* cr, const Pen& line, const Colour& paint) {
  source(cr, line.ink(paint));
  cairo_set_line_width(cr, line.width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Mitre is cairo's default join; the context is shared, so a round join left set would carry
  // over into later strokes.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

/// Fills a closed outline in box pixels in the pen's paint, then rims it.
void fillRimmed(Canvas& c, std::span<const Point> pts, const Colour& fill, const Pen& line) {
  cairo_t* cr = c.cr();
  pathThrough(cr, pts, true);
  const Colour paint = line.paint(fill);
  source(cr, paint);
  if (line.width <= 0) {
    cairo_fill(cr);
    return;
  }
  // The path must survive the fill because `rim` strokes it. The stroke is centred on the outline,
  // so half the rim's width lies over the fill.
  cairo_fill_preserve(cr);
  rim(cr, line, paint);
}

/// How far back each role stands, for the depth rule (`art::hazed`): the lane's scenery a little,
/// the scenery behind it half way to the horizon.
double depthOf(Role r) {
  switch (r) {
    case Role::Lane:
      return 0.3;
    case Role::Far:
      return 0.5;
    case Role::Full:
      break;
  }
  return 0;
}

std::vector<Point> mapped(const Xf& f, std::span<const Point> pts) {
  std::vector<Point> out;
  out.reserve(pts.size());
  for (const Point& p : pts) out.push_back(f(p));
  return out;
}

std::vector<Point> ellipsePoints(const Xf& f, double cx, double cy, double rx, double ry, double degrees) {
  // Enough points that an outline at game size never shows its corners.
  const double span = std::max(rx, ry) * f.s;
  // The count follows the larger radius in pixels: radii 10 and 5 at scale 2 give 20 * 1.2 = 24
  // points. A radius of 5 pixels is raised to 16 points, one of 100 is held at 96.
  const int n = std::clamp(static_cast<int>(span * 1.2), 16, 96);
  const double ca = std::cos(degrees * kDeg), sa = std::sin(degrees * kDeg);
  std::vector<Point> pts;
  pts.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double u = rx * std::cos(a), v = ry * std::sin(a);
    pts.push_back(f(cx + u * ca - v * sa, cy + u * sa + v * ca));
  }
  return pts;
}

// Catmull-Rom spline between `p1` (t = 0) and `p2` (t = 1); `p0` and `p3` only bend it.
// Neighbouring segments share the slope at their common point, so they join without a corner.
// Evenly spaced values 0, 10, 20, 30 give 15 at t = 0.5.
Point catmull(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  auto axis = [&](double a, double b, double c, double d) {
    return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

Colour Pen::ink(const Colour& paint) const {
  return art::hazedInk(paint, depthOf(role));
}

Colour Pen::paint(const Colour& c) const {
  return art::hazed(c, depthOf(role));
}

Pen penFor(Role role, double weight) {
  // The floor of 1.5 applies to the hazed roles only, so a weight of 0 still yields an outline
  // there. Code that wants no rim builds a `Pen` of width 0 directly.
  return {role == Role::Full ? weight : std::max(1.5, art::hazedWidth(weight, depthOf(role))), role};
}

std::string FrameArt::run() const {
  return frameRun(std::string(name));
}

Colour shaded(const Colour& c, double by) {
  return {c.r * by, c.g * by, c.b * by, c.a};
}

Tone toneOf(const Colour& c) {
  return {c, shaded(c)};
}

// `t` is not clamped; 0 gives `a`, 1 gives `b`, and alpha is blended along with the colour.
Colour mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour withAlpha(const Colour& c, double a) {
  return {c.r, c.g, c.b, a};
}

Point Xf::operator()(double u, double v) const {
  // Mirroring comes before the turn, so it flips the shape in its own frame. With `deg` 90, `s` 2
  // and the origin at 0, the point (1, 0) lands on (0, 2), or on (0, -2) when mirrored.
  if (mirror) u = -u;
  const double ca = std::cos(deg * kDeg), sa = std::sin(deg * kDeg);
  return {x + s * (u * ca - v * sa), y + s * (u * sa + v * ca)};
}

// A child frame: its offset is scaled, turned and mirrored by this frame, its scale multiplies
// this one's, and the mirroring is inherited.
Xf Xf::at(double u, double v, double degrees, double scale) const {
  const Point o = (*this)(u, v);
  return {o.x, o.y, s * scale, angle(degrees), mirror};
}

void poly(Canvas& c, const Xf& f, std::span<const Point> pts, const Colour& fill, const Pen& line) {
  fillRimmed(c, mapped(f, pts), fill, line);
}

void poly(Canvas& c, const Xf& f, std::initializer_list<Point> pts, const Colour& fill, const Pen& line) {
  poly(c, f, std::span<const Point>(pts.begin(), pts.size()), fill, line);
}

void smooth(Canvas& c, const Xf& f, std::span<const Point> pts, const Colour& fill, const Pen& line) {
  const std::vector<Point> curve = smoothLoop(pts);
  poly(c, f, curve, fill, line);
}

void smooth(Canvas& c, const Xf& f, std::initializer_list<Point> pts, const Colour& fill, const Pen& line) {
  smooth(c, f, std::span<const Point>(pts.begin(), pts.size()), fill, line);
}

void oval(Canvas& c, const Xf& f, double cx, double cy, double rx, double ry, const Colour& fill,
          const Pen& line, double degrees) {
  if (rx <= 0 || ry <= 0) return;
  fillRimmed(c, ellipsePoints(f, cx, cy, rx, ry, degrees), fill, line);
}

void limb(Canvas& c, const Xf& f, std::span<const Point> pts, double width, const Colour& colour,
          const Pen& line) {
  const std::vector<Point> path = mapped(f, pts);
  const Colour paint = line.paint(colour);
  // A single point has no direction to stroke along, so it becomes a disc whose diameter is the
  // limb's width.
  if (path.size() == 1) {
    const Point p = path.front();
    c.ellipse(p.x, p.y, width * f.s / 2, width * f.s / 2, paint, line.ink(paint), line.width);
    return;
  }
  // The rim is a wider ink line laid first, with the paint covering its middle. Width 8 at scale
  // 1.25 with a pen of 3 gives 16 pixels of ink under 10 of paint, leaving 3 on each side.
  if (line.width > 0) c.line(path, line.ink(paint), width * f.s + 2 * line.width);
  c.line(path, paint, width * f.s);
}

void limb(Canvas& c, const Xf& f, std::initializer_list<Point> pts, double width, const Colour& colour,
          const Pen& line) {
  limb(c, f, std::span<const Point>(pts.begin(), pts.size()), width, colour, line);
}

// `px` is in pixels whatever the scale of `f`, and the colour is used as given, without haze;
// `detail` works out the hazed ink first.
void stroke(Canvas& c, const Xf& f, std::initializer_list<Point> pts, double px, const Colour& colour) {
  const std::vector<Point> path = mapped(f, std::span<const Point>(pts.begin(), pts.size()));
  c.line(path, colour, px);
}

void toned(Canvas& c, const Xf& f, std::span<const Point> pts, const Tone& tone,
           std::span<const Point> shadeArea, const Pen& line) {
  const std::vector<Point> outline = mapped(f, pts);
  // Zero width suppresses the rim, while keeping the role gives both fills the same haze as the
  // final outline.
  const Pen bare{0, line.role};
  fillRimmed(c, outline, tone.base, bare);
  cairo_t* cr = c.cr();
  // The clip keeps the shade inside the outline, so `shadeArea` may spill well beyond the shape.
  // Without the restore, the clip would also cut everything drawn afterwards.
  cairo_save(cr);
  pathThrough(cr, outline, true);
  cairo_clip(cr);
  fillRimmed(c, mapped(f, shadeArea), tone.shade, bare);
  cairo_restore(cr);
  if (line.width <= 0) return;
  // The clip and the shade's fill have used up the path, so it is built again. Stroking after the
  // restore lets the outer half of the rim show and covers the shade's edge.
  pathThrough(cr, outline, true);
  rim(cr, line, line.paint(tone.shade));
}

void detail(Canvas& c, const Xf& f, std::initializer_list<Point> pts, double px, const Pen& pen,
            const Colour& paint) {
  stroke(c, f, pts, px, pen.ink(pen.paint(paint)));
}

void patch(Canvas& c, const Xf& f, std::initializer_list<Point> pts, const Colour& fill) {
  fillRimmed(c, mapped(f, std::span<const Point>(pts.begin(), pts.size())), fill, Pen{0});
}

void spot(Canvas& c, const Xf& f, double cx, double cy, double rx, double ry, const Colour& fill,
          double degrees) {
  if (rx <= 0 || ry <= 0) return;
  fillRimmed(c, ellipsePoints(f, cx, cy, rx, ry, degrees), fill, Pen{0});
}

void star(Canvas& c, const Xf& f, double cx, double cy, double outer, double inner, int tips,
          const Colour& fill, const Pen& line, double degrees) {
  std::vector<Point> pts;
  for (int i = 0; i < 2 * tips; ++i) {
    // Points alternate between outer and inner radius, half a tip apart: 5 tips make 10 points 36
    // degrees apart. The -90 puts the first tip towards -y when `degrees` is 0.
    const double a = (degrees - 90) * kDeg + M_PI * i / tips;
    const double r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  poly(c, f, pts, fill, line);
}

void eye(Canvas& c, const Xf& f, double cx, double cy, double r, double lookX, double lookY,
         const Pen& line) {
  oval(c, f, cx, cy, r, r * 1.2, art::kWhite, line);
  // `spot` takes no pen, so the pupil's ink is hazed here. With a look of 1 along x, the pupil
  // reaches 0.4 + 0.5 = 0.9 of `r`, still within the white.
  spot(c, f, cx + lookX * r * 0.4, cy + lookY * r * 0.45, r * 0.5, r * 0.6,
       line.ink(line.paint(art::kWhite)));
}

std::vector<Point> smoothLoop(std::span<const Point> pts, int per) {
  std::vector<Point> out;
  const std::size_t n = pts.size();
  if (n < 3) return {pts.begin(), pts.end()};
  for (std::size_t i = 0; i < n; ++i) {
    // Adding `n` before subtracting keeps the unsigned index from wrapping below zero at the first
    // point.
    const Point& p0 = pts[(i + n - 1) % n];
    const Point& p1 = pts[i];
    const Point& p2 = pts[(i + 1) % n];
    const Point& p3 = pts[(i + 2) % n];
    // `k` stops short of `per` because the next segment starts on that point. The loop therefore
    // has n * per points, 48 for 8 points at 6 each, and its first point is not repeated at the
    // end.
    for (int k = 0; k < per; ++k) out.push_back(catmull(p0, p1, p2, p3, double(k) / per));
  }
  return out;
}

std::vector<Point> smoothPath(std::span<const Point> pts, int per) {
  std::vector<Point> out;
  const std::size_t n = pts.size();
  if (n < 3) return {pts.begin(), pts.end()};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // An open path has no neighbour beyond its ends, so the end point itself stands in for the
    // missing one.
    const Point& p0 = pts[i == 0 ? 0 : i - 1];
    const Point& p1 = pts[i];
    const Point& p2 = pts[i + 1];
    const Point& p3 = pts[i + 2 < n ? i + 2 : n - 1];
    for (int k = 0; k < per; ++k) out.push_back(catmull(p0, p1, p2, p3, double(k) / per));
  }
  // No segment emits its own end, so the last point is added here: 4 points at 6 per segment give
  // 3 * 6 + 1 = 19.
  out.push_back(pts.back());
  return out;
}

double ease(double t) {
  // Clamping holds the result at 0 or 1 outside the range; inside, the curve starts and ends flat,
  // with 0.25 giving about 0.156.
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The argument counts whole turns, not radians: 0.25 gives 1, and adding 1 repeats the same value.
double wave(double turns) {
  return std::sin(2 * M_PI * turns);
}

double waveCos(double turns) {
  return std::cos(2 * M_PI * turns);
}

}  // namespace tools::sheetart
