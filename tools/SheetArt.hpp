#pragma once
// What every painter of the sheet art shares: the frame it draws, a local frame of reference for
// figures and things, and shapes with the house outline (flat colours, one shade, a rim of one weight
// whatever the scale). The rim's ink follows what the frame is to the player (`Role`): black and heavy
// on the cast and on everything that costs a life, lighter on the scenery.
//
// A painter draws in its frame's logical box, (0, 0) at the top-left of the `spriteSourceSize`, y
// downwards; the caller has moved that box to the frame's place in the sheet image and clipped it to
// the frame's kept content, so nothing can spill into a neighbour.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/DatosHoja.hpp"
#include "tools/Canvas.hpp"
#include "tools/PicturesKit.hpp"

namespace tools::sheetart {

using art::kInk;

/// The outline weight of every figure and thing, in pixels of the game's screen; small icons take the
/// thin one.
inline constexpr double kLine = 3;
inline constexpr double kThinLine = 2;

/// A flat colour and its one shade.
struct Tone {
  Colour base, shade;
};
/// The shade the house style gives a colour: the same hue, a quarter darker.
Colour shaded(const Colour& c, double by = 0.75);
Tone toneOf(const Colour& c);
/// The colour `t` of the way from a to b.
Colour mix(const Colour& a, const Colour& b, double t);
Colour withAlpha(const Colour& c, double a);

/// What a frame is to the player; its ink follows from that alone (`penFor`), so that a new player
/// tells at a glance what to jump from what to run past.
enum class Role {
  Full,  ///< the cast, the pickups, and every thing that costs a life or marks a hole
  Lane,  ///< scenery and litter along the running lane: nothing happens on touching it
  Far,   ///< scenery behind the lane: the planes' trees, the prison wall, the floating rubbish
};

/// How a shape is rimmed and coloured: the width of its outline, and the role that inks it.
struct Pen {
  double width = kLine;
  Role role = Role::Full;

  Pen(double w) : width(w) {}  // NOLINT: a bare width is the house's full ink
  Pen(double w, Role r) : width(w), role(r) {}
  /// The rim of a shape painted `paint`: the house's black ink on full figures; elsewhere a dark hue
  /// of the shape's own colour, lighter the further back it stands.
  Colour ink(const Colour& paint) const;
  /// A colour as this pen lays it: untouched on full figures, greyer and paler further back.
  Colour paint(const Colour& c) const;
  Pen operator*(double k) const { return {width * k, role}; }
  /// No rim, the same colours: patches inside a shape.
  Pen bare() const { return {0, role}; }
};

/// The one rule of the ink: full figures keep the house's heavy black outline of `weight` and their
/// full colours; the scenery is inked by the depth rule (`art::hazed`) at its role's distance, the
/// lane's a little back, the planes' half way to the horizon, never thinner than 1.5 px.
Pen penFor(Role role, double weight);

/// One frame to paint, and where it stands in its run of frames.
struct FrameArt {
  Canvas& c;
  const sheets::CuadroHoja& frame;
  std::string_view module;
  std::string_view name;  ///< the frame's name, byte for byte
  int step = 0;           ///< from 0, its place among the frames of its run (its name without the counter)
  int steps = 1;          ///< how many frames the run has

  double w() const { return frame.spriteSourceSize.width; }
  double h() const { return frame.spriteSourceSize.height; }
  /// The phase of a looping run: 0 on its first frame, never 1 (the loop's next frame is the first).
  double loop() const { return steps > 0 ? double(step) / steps : 0; }
  /// The progress of a run played once: 0 on its first frame, 1 on its last.
  double once() const { return steps > 1 ? double(step) / (steps - 1) : 0; }
  /// The run the frame belongs to: its name without the counter.
  std::string run() const;
  /// The outline weight for this frame: thin in small icons.
  double line() const { return (w() < 48 || h() < 24) ? kThinLine : kLine; }
  Role role = Role::Full;  ///< set by the painter table's entry (`inLane`, `behindLane`)
  /// The pen of this frame's role at its outline weight.
  Pen pen() const { return penFor(role, line()); }
};

using Painter = void (*)(FrameArt&);

/// A painter table's entry for scenery in the running lane, or behind it: the frame is painted
/// with that role's pen.
template <Painter P>
void inLane(FrameArt& a) {
  a.role = Role::Lane;
  P(a);
}
template <Painter P>
void behindLane(FrameArt& a) {
  a.role = Role::Far;
  P(a);
}

/// One entry of a painter table: the frames of `module` whose name is `key`, or whose run (the name
/// without its counter) is `key`; "*" takes every frame of the module.
struct SheetPainter {
  std::string_view module;
  std::string_view key;
  Painter paint;
};

std::span<const SheetPainter> heroPainters();     ///< the hero, in every sheet that draws him
std::span<const SheetPainter> peoplePainters();   ///< the other people and the robot
std::span<const SheetPainter> animalPainters();   ///< fish, birds, insects, farm and street animals
std::span<const SheetPainter> propPainters();     ///< things along the courses and in the streets
std::span<const SheetPainter> sceneryPainters();  ///< walls, trees, hedges, stones, islands, water
std::span<const SheetPainter> effectPainters();   ///< coins, smoke, splashes, blasts, flames, stars
std::span<const SheetPainter> gaugePainters();    ///< the rocket, its launch gauges and the HUD pieces

/// A local frame of reference: model units mapped onto the frame's pixels by a scale, a turn (degrees,
/// clockwise on the picture) and a mirror, about an origin.
struct Xf {
  double x = 0, y = 0;  ///< where the model's origin lies in the box
  double s = 1;         ///< box pixels per model unit
  double deg = 0;       ///< clockwise turn
  bool mirror = false;  ///< the model faces left: its x is flipped before the turn

  Point operator()(double u, double v) const;
  Point operator()(Point p) const { return (*this)(p.x, p.y); }
  /// A frame inside this one, at model point (u, v), turned and scaled further.
  Xf at(double u, double v, double degrees = 0, double scale = 1) const;
  /// A direction in the model turned into the box, for angles: model degrees to box degrees.
  double angle(double modelDegrees) const { return mirror ? deg - modelDegrees : deg + modelDegrees; }
};

/// A closed shape through model points, filled, with the ink rim.
void poly(Canvas& c, const Xf& f, std::span<const Point> pts, const Colour& fill, const Pen& line);
void poly(Canvas& c, const Xf& f, std::initializer_list<Point> pts, const Colour& fill, const Pen& line);
/// A closed smooth shape through model points (a loop of curves), filled, with the ink rim.
void smooth(Canvas& c, const Xf& f, std::span<const Point> pts, const Colour& fill, const Pen& line);
void smooth(Canvas& c, const Xf& f, std::initializer_list<Point> pts, const Colour& fill, const Pen& line);
/// An ellipse about a model point, turned by `degrees` in the model.
void oval(Canvas& c, const Xf& f, double cx, double cy, double rx, double ry, const Colour& fill,
          const Pen& line, double degrees = 0);
/// A thick stroke through model points (`width` in model units) with round ends and the ink rim.
void limb(Canvas& c, const Xf& f, std::span<const Point> pts, double width, const Colour& colour,
          const Pen& line);
void limb(Canvas& c, const Xf& f, std::initializer_list<Point> pts, double width, const Colour& colour,
          const Pen& line);
/// An ink (or any colour) line through model points, `px` pixels wide.
void stroke(Canvas& c, const Xf& f, std::initializer_list<Point> pts, double px, const Colour& colour = kInk);
/// A closed shape in its base colour with `shadeArea` (model points) in its shade, cut to the shape,
/// then rimmed: the one shade of the house style.
void toned(Canvas& c, const Xf& f, std::span<const Point> pts, const Tone& tone,
           std::span<const Point> shadeArea, const Pen& line);
/// A line of detail inside a shape painted `paint` (a seam, a crease, a strap), `px` wide: in the ink
/// of `pen` for that colour.
void detail(Canvas& c, const Xf& f, std::initializer_list<Point> pts, double px, const Pen& pen,
            const Colour& paint);
/// A filled shape without a rim: shade patches inside an outlined shape.
void patch(Canvas& c, const Xf& f, std::initializer_list<Point> pts, const Colour& fill);
void spot(Canvas& c, const Xf& f, double cx, double cy, double rx, double ry, const Colour& fill,
          double degrees = 0);
/// A star of `tips` points between two radii about a model point.
void star(Canvas& c, const Xf& f, double cx, double cy, double outer, double inner, int tips,
          const Colour& fill, const Pen& line, double degrees = 0);
/// A round-eyed look: white, pupil towards `lookX`, `lookY` (-1 to 1).
void eye(Canvas& c, const Xf& f, double cx, double cy, double r, double lookX, double lookY, const Pen& line);

/// The points of a closed smooth curve through `pts` (Catmull-Rom, `per` points a span).
std::vector<Point> smoothLoop(std::span<const Point> pts, int per = 8);
/// The points of an open smooth curve through `pts`.
std::vector<Point> smoothPath(std::span<const Point> pts, int per = 8);

/// A smooth value from 0 to 1 over [0, 1].
double ease(double t);
/// The sine and cosine of a whole turn's fraction.
double wave(double turns);
double waveCos(double turns);

}  // namespace tools::sheetart
