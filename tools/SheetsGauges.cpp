// The rocket and what its two scenes measure: the launch gauges (power cells, angle scale and its
// arrow, the dividers), the fuel gauges of the flight and of the helicopter, and the small pieces of the
// interface (the lives head, the coin, arrows and counters).
//
// A few of these pixels are read by the game's rules, so they are drawn exactly: a fuel fill is 78 x 22
// at (79, 14) of its 200 x 50 gauge, which is see-through there; a power cell's fill is 132 rows from
// the top of its kept content, which its frame leaves see-through; the angle scale's bands lie where
// the launch reads them.

#include <algorithm>
#include <cmath>

#include "sheets/Empaquetado.hpp"
#include "tools/Figure.hpp"
#include "tools/SheetArt.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

const Colour kRocketBody = art::kWhite;
const Colour kRocketTrim = art::kRed;
const Colour kRocketBand = art::kNavy;
const Colour kFuel = Colour::rgb(120, 196, 92);    ///< what a fuel gauge shows through its mask
const Colour kCharge = Colour::rgb(246, 176, 66);  ///< what a power cell shows through its mask
const Colour kFlameOuter = art::kOrange;
const Colour kFlameInner = art::kYellow;

/// A flame standing on the origin and reaching `length` towards +y, `width` wide at its base; `flicker`
/// bends its tips.
void flame(Canvas& c, const Xf& at, double width, double length, int flicker, double line) {
  if (length <= 2) return;
  const double k = flicker % 3 - 1.0;
  const double w = width / 2;
  poly(c, at,
       smoothLoop(std::vector<Point>{{-w, 0},
                                     {-w * 1.1, length * 0.35},
                                     {-w * 0.5 + k * 2, length * 0.7},
                                     {k * 4, length},
                                     {w * 0.5 + k * 2, length * 0.72},
                                     {w * 1.1, length * 0.32},
                                     {w, 0}},
                  5),
       kFlameOuter, line);
  poly(c, at,
       smoothLoop(std::vector<Point>{{-w * 0.5, 0},
                                     {-w * 0.4, length * 0.4},
                                     {k * 2, length * 0.66},
                                     {w * 0.45, length * 0.38},
                                     {w * 0.5, 0}},
                  5),
       kFlameInner, 0);
}

/// The rocket's flame and body, one frame of the take-off: the flame grows over the six frames and
/// flickers between neighbours.
void paintRocketFrame(FrameArt& a) {
  static constexpr double kFlame[] = {0.18, 0.3, 0.5, 0.62, 0.85, 1.0};
  rocket(a.c, Xf{a.w() / 2, a.h() / 2, 1}, a.line(), kFlame[std::clamp(a.step, 0, 5)], a.step);
}

/// The flame the flight trails behind the rocket, drawn pointing down from its base at the top (the
/// game turns it to trail behind); three flickers.
void paintTrailFlame(FrameArt& a) {
  const double length = a.h() - 14 - a.step * 10;
  // Narrow: the flight stretches it out behind the rocket up to four times its length.
  flame(a.c, Xf{a.w() / 2, 10, 1}, a.w() * 0.42 - a.step * 4, length, a.step, a.line());
}

/// The arrow of the angle gauge, pointing right.
void paintGaugeArrow(FrameArt& a) {
  const double w = a.w() - 3, h = a.h() - 3;
  poly(a.c, Xf{1.5, 1.5, 1},
       {{0, h * 0.3},
        {w * 0.58, h * 0.3},
        {w * 0.58, 0},
        {w, h * 0.5},
        {w * 0.58, h},
        {w * 0.58, h * 0.7},
        {0, h * 0.7}},
       art::kRed, a.line());
  patch(a.c, Xf{1.5, 1.5, 1}, {{3, h * 0.55}, {w * 0.6, h * 0.55}, {w * 0.6, h * 0.66}, {3, h * 0.66}},
        shaded(art::kRed));
}

/// The angle scale, read from its top: too steep above 78, a good launch down to 383, too flat below,
/// with the 45 degree mark at 227 and ticks every 20 px.
void paintAngleGauge(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  struct Band {
    double top, bottom;
    Colour colour;
  };
  const Band bands[] = {
      {0, 78, Colour::rgb(231, 111, 81)},
      {78, 383, Colour::rgb(148, 186, 120)},
      {383, h, Colour::rgb(233, 196, 106)},
  };
  c.roundedBox(0, 0, w, h, 10, art::kPaper, kInk, a.line());
  for (const Band& b : bands) {
    c.rect(8, std::max(b.top, 6.0), w - 16, std::min(b.bottom, h - 6) - std::max(b.top, 6.0), b.colour);
    c.rect(8, b.top - 1, w - 16, 2, kInk);
  }
  for (double y = 20; y < h - 8; y += 20) c.rect(8, y, (w - 16) * 0.35, 1.5, kInk);
  c.rect(4, 225, w - 8, 4, kInk);
  // Little pictures of what each band does: a rocket climbing steeply, one at 45 degrees, one flat.
  rocket(c, Xf{w / 2 + 6, 40, 0.22, 10}, kThinLine, 0, 0);
  rocket(c, Xf{w / 2 + 6, 300, 0.22, 45}, kThinLine, 0, 0);
  rocket(c, Xf{w / 2 + 6, 422, 0.22, 82}, kThinLine, 0, 0);
  c.outline(8, 6, w - 16, h - 12, kInk, 2);
}

/// The two dividers of the launch, between the gauges: a comic page's gutter, white between rules.
void paintDivider(FrameArt& a) {
  const double w = a.w(), h = a.h();
  a.c.rect(0, 0, w, h, art::kWhite);
  a.c.rect(0, 0, 3, h, kInk);
  a.c.rect(w - 3, 0, 3, h, kInk);
  for (double y = 30; y < h; y += 60) a.c.ellipse(w / 2, y, 2.5, 2.5, art::kShadow);
}

/// A gauge's frame that leaves the fill's window (in its logical box) see-through.
void hollow(Canvas& c, double w, double h, const sheets::Rect& window, const Colour& fill, double line) {
  const double left = window.x, top = window.y, right = left + window.width, bottom = top + window.height;
  c.rect(0, 0, w, top, fill);
  c.rect(0, bottom, w, h - bottom, fill);
  c.rect(0, top, left, window.height, fill);
  c.rect(right, top, w - right, window.height, fill);
  c.outline(left - line, top - line, window.width + 2 * line, window.height + 2 * line, kInk, line);
}

constexpr sheets::Rect kFuelWindow{79, 14, 78, 22};

/// The rocket-shaped fuel gauge: a rocket lying nose to the right, its body a see-through tank.
void paintRocketGauge(FrameArt& a) {
  Canvas& c = a.c;
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double left = k.x, top = k.y, right = k.x + k.width, bottom = k.y + k.height;
  const double mid = (top + bottom) / 2;
  const Xf at{};
  // Fins, nose and body, with the tank's window cut out of the body afterwards.
  poly(c, at, {{left + 2, top + 1}, {left + 46, mid - 6}, {left + 46, mid + 6}, {left + 2, bottom - 1}},
       kRocketTrim, a.line());
  poly(c, at, {{right - 40, top + 6}, {right - 1, mid}, {right - 40, bottom - 6}}, kRocketTrim, a.line());
  c.roundedBox(left + 28, top + 5, right - 40 - (left + 28) + 4, bottom - top - 10, 8, kRocketBody, kInk,
               a.line());
  c.rect(left + 56, top + 6, 10, bottom - top - 12, kRocketBand);
  c.setErasing(true);
  c.rect(kFuelWindow.x, kFuelWindow.y, kFuelWindow.width, kFuelWindow.height, kInk);
  c.setErasing(false);
  c.outline(kFuelWindow.x - a.line(), kFuelWindow.y - a.line(), kFuelWindow.width + 2 * a.line(),
            kFuelWindow.height + 2 * a.line(), kInk, a.line());
}

/// The engine gauge of the helicopter: a little engine block with a tank window; its two frames
/// shake its pistons.
void paintEngineGauge(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  hollow(c, w, h, kFuelWindow, art::kMetal, a.line());
  c.outline(a.frame.spriteColorRect.x, a.frame.spriteColorRect.y, a.frame.spriteColorRect.width,
            a.frame.spriteColorRect.height, kInk, a.line());
  const double lift = a.step * 3;
  for (double x : {20.0, 44.0}) c.roundedBox(x, 8 - lift + 6, 16, 18, 3, art::kMetalDark, kInk, a.line());
  c.rect(166, 18, 22, 14, art::kMetalDark);
}

void paintFuelFill(FrameArt& a) {
  const sheets::Rect& k = kFuelWindow;
  a.c.rect(k.x, k.y, k.width, k.height, kFuel);
  a.c.rect(k.x, k.y + k.height - 7, k.width, 7, shaded(kFuel));
  for (double x = k.x + 8; x < k.x + k.width; x += 14) a.c.rect(x, k.y + 4, 6, 3, Colour::rgb(190, 232, 170));
}

// A power cell empties in four mask steps of 33 px, so its fill is exactly 132 tall from the top of the
// fill's kept content; the cell's frame over it leaves that content see-through.
constexpr int kCellStep = 33;
constexpr int kCellSteps = 4;

sheets::Rect cellWindow(const FrameArt& a) {
  // The fill has the cell's logical size and is trimmed, so its content lies where the packing puts
  // the content of any trimmed frame of that size.
  const sheets::Rect fill = sheets::fContenidoRecortado(a.frame.spriteSourceSize);
  return {fill.x, fill.y, fill.width, std::min(fill.height, kCellStep * kCellSteps)};
}

/// A battery: its casing round the see-through charge, the terminal on top, a bolt on the base.
void paintPowerCell(FrameArt& a) {
  Canvas& c = a.c;
  const sheets::Rect win = cellWindow(a);
  const double w = a.w(), h = a.h();
  hollow(c, w, h, win, art::kMetalDark, a.line());
  c.outline(1, 1, w - 2, h - 2, kInk, 2);
  c.rect(win.x, win.y + win.height + a.line(), win.width, h - (win.y + win.height) - a.line() - 2,
         art::kMetal);
  star(c, Xf{w / 2, h - 9.0, 1}, 0, 0, 6, 3, 4, art::kYellow, kThinLine, 45);
}

void paintPowerFill(FrameArt& a) {
  Canvas& c = a.c;
  const sheets::Rect win = cellWindow(a);
  c.rect(win.x, win.y, win.width, win.height, kCharge);
  c.rect(win.x + win.width - 14, win.y, 14, win.height, shaded(kCharge));
  for (int i = 1; i < kCellSteps; ++i)
    c.rect(win.x, win.y + i * kCellStep - 1, win.width, 2, shaded(kCharge, 0.6));
  // A bolt across the charge.
  poly(c, Xf{win.x + win.width / 2.0, win.y + win.height / 2.0, 1},
       {{6, -40}, {-14, 4}, {-2, 4}, {-8, 40}, {14, -6}, {2, -6}}, art::kYellow, kThinLine);
}

// --- the interface's small pieces ------------------------------------------------------------------

// The interface writes each count with its right end 15 px short of its icon's centre: 10 px into the lives
// head's 50 px frame, at the coin's 30 px frame's left edge. Each icon keeps kIconClear more px clear beyond
// that, so no count ever touches its icon.
constexpr double kIconClear = 6;

/// Where an icon's drawing may begin: past its count's right end and the clear margin.
double iconInkLeft(const FrameArt& a) {
  return std::max(0.0, a.w() / 2 - 15) + kIconClear;
}

/// The lives icon: the hero's head in his cap, over his shoulders; the back of his hair where the
/// icon's clear margin ends, his nose at the frame's right edge.
void paintLivesHead(FrameArt& a) {
  figure::Pose p;
  p.mouth = figure::Mouth::Grin;
  constexpr double kHeadAbovePelvis = 46, kHairBehind = 18, kNoseAhead = 25;  // model units
  const double left = iconInkLeft(a), s = (a.w() - 1 - left) / (kHairBehind + kNoseAhead);
  figure::draw(a.c, figure::heroLook(), p, Xf{left + kHairBehind * s, 21 + kHeadAbovePelvis * s, s},
               kThinLine);
}

/// The interface's fuel gauge: a jerrycan and a bar with its window; the second frame is the bar's
/// fill.
void paintFuelBar(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  c.roundedBox(2, 2, w - 4, h - 4, 8, art::kMetal, kInk, a.line());
  c.roundedBox(44, 10, w - 54, h - 20, 4, art::kInk);
  poly(c, Xf{}, {{8, 8}, {30, 8}, {36, 14}, {36, h - 8}, {8, h - 8}}, art::kRed, a.line());
  c.rect(14, 12, 12, 4, kInk);
}

void paintFuelBarFill(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  a.c.rect(k.x + 44, k.y + 10, std::max(0, k.width - 54), std::max(0, k.height - 16), kFuel);
}

/// The coin icon, right of its clear margin.
void paintCoinIcon(FrameArt& a) {
  const double left = iconInkLeft(a) + a.line() / 2, r = (a.w() - 1 - a.line() / 2 - left) / 2;
  coin(a.c, Xf{left + r, a.h() / 2, 1}, r, 0, a.line());
}

/// The interface's arrow, pointing right.
void paintBigArrow(FrameArt& a) {
  paintGaugeArrow(a);
}

/// A dial with its needle, and the tall counter's needle.
void paintDial(FrameArt& a) {
  Canvas& c = a.c;
  const double r = std::min(a.w(), a.h()) / 2 - 12;
  const double cx = a.w() / 2, cy = a.h() / 2 + 6;
  c.ellipse(cx, cy, r, r, art::kPaper, kInk, a.line());
  for (int i = 0; i <= 8; ++i) {
    const double ang = M_PI * (1 + i / 8.0);
    c.line(cx + r * 0.75 * std::cos(ang), cy + r * 0.75 * std::sin(ang), cx + r * 0.92 * std::cos(ang),
           cy + r * 0.92 * std::sin(ang), kInk, 2);
  }
  c.line(cx, cy, cx + r * 0.6, cy - r * 0.55, art::kRed, 5);
  c.ellipse(cx, cy, 6, 6, kInk);
}

void paintTallNeedle(FrameArt& a) {
  poly(a.c, Xf{a.w() / 2, 4, 1},
       {{0, 0}, {12, 30}, {5, 30}, {5, a.h() - 10}, {-5, a.h() - 10}, {-5, 30}, {-12, 30}}, art::kRed,
       a.line());
}

constexpr SheetPainter kPainters[] = {
    {"sprites_nivel_6_cohete", "cohete_ani", paintRocketFrame},
    {"sprites_nivel_6_cohete", "fuego", paintTrailFlame},
    {"sprites_nivel_6_cohete", "flecha.png", paintGaugeArrow},
    {"sprites_nivel_6_cohete", "grados.png", paintAngleGauge},
    {"sprites_nivel_6_cohete", "potencia1.png", paintPowerCell},
    {"sprites_nivel_6_cohete", "potencia2.png", paintPowerFill},
    {"sprites_nivel_6_cohete", "separador.png", paintDivider},
    {"sprites_cohete", "cohete_vida.png", paintRocketGauge},
    {"sprites_cohete", "cohete_vida1.png", paintFuelFill},
    {"sprites_motor", "motor20001.png", paintEngineGauge},
    {"sprites_motor", "motor20002.png", paintEngineGauge},
    {"sprites_motor", "motor20003.png", paintFuelFill},
    {"sprites_varios", "diu_cabeza.png", paintLivesHead},
    {"sprites_varios", "diu_gasoil.png", paintFuelBar},
    {"sprites_varios", "diu_gasoil_2.png", paintFuelBarFill},
    {"sprites_varios", "diu_moneda.png", paintCoinIcon},
    {"sprites_varios", "obj_flecha.png", paintBigArrow},
    {"sprites_varios", "obj_flecha_contador.png", paintDial},
    {"sprites_varios", "obj_flecha_contador_2.png", paintTallNeedle},
};

}  // namespace

void rocket(Canvas& c, const Xf& at, double line, double amount, int flicker) {
  if (amount > 0) flame(c, at.at(0, 54), 22 + 6 * amount, 46 * amount + 6, flicker, line);
  // The fins behind the body, then the nozzle, the body and its nose cone.
  poly(c, at, {{-16, 16}, {-31, 44}, {-30, 58}, {-15, 46}}, shaded(kRocketTrim), line);
  poly(c, at, {{16, 16}, {31, 44}, {30, 58}, {15, 46}}, kRocketTrim, line);
  poly(c, at, {{-10, 44}, {10, 44}, {13, 56}, {-13, 56}}, art::kMetalDark, line);
  const std::vector<Point> body = {{-17, -46}, {17, -46}, {17, 47}, {-17, 47}};
  toned(c, at, body, toneOf(kRocketBody), std::vector<Point>{{6, -50}, {20, -50}, {20, 50}, {6, 50}}, line);
  poly(c, at, {{-17, -8}, {17, -8}, {17, 2}, {-17, 2}}, kRocketBand, line);
  const std::vector<Point> cone =
      smoothLoop(std::vector<Point>{{-17, -46}, {-12, -64}, {0, -80}, {12, -64}, {17, -46}}, 5);
  toned(c, at, cone, toneOf(kRocketTrim), std::vector<Point>{{5, -90}, {30, -90}, {30, -40}, {5, -40}}, line);
  poly(c, at, {{-4, 16}, {4, 16}, {4, 44}, {-4, 44}}, kRocketTrim, line);
}

std::span<const SheetPainter> gaugePainters() {
  return kPainters;
}

}  // namespace tools::sheetart
