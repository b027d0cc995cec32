// The effects: coins that spin, smoke puffs that grow and thin, splashes, blasts, stars, the fuse
// burning down, the take-off smoke, the shadows under the runners, clouds, and the ripples of the
// launch's lake.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/SheetArt.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

const Colour kSmoke = Colour::rgb(236, 234, 228);
const Colour kSoot = Colour::rgb(150, 146, 140);
const Colour kSpray = Colour::rgb(188, 220, 240);
const Colour kGold = Colour::rgb(246, 196, 66);
const Colour kBlastRed = Colour::rgb(226, 72, 60);

// --- smoke ---------------------------------------------------------------------------------------------

/// A puff of smoke over a run played once: it swells from a knot to a cloud and thins away, breaking
/// into smaller puffs on its last frames. `seed` shapes the cluster so the two puffs differ.
void smokeCloud(FrameArt& a, const Colour& colour, int seed) {
  const double t = a.once();
  const double cx = a.w() / 2, cy = a.h() / 2 + 6;
  const double grow = 0.35 + 0.65 * ease(t * 1.4);
  const double spread = 1 + 0.55 * t;
  const Colour tint = mix(colour, art::kWhite, t * 0.4);
  art::Dice dice(static_cast<std::uint32_t>(seed) * 977u + 13u);
  for (int i = 0; i < 6; ++i) {
    const double ang = 2 * M_PI * i / 6 + dice.between(-0.3, 0.3);
    const double d = std::min(a.w(), a.h()) * 0.22 * spread * dice.between(0.7, 1.0);
    const double r = std::min(a.w(), a.h()) * 0.25 * grow * dice.between(0.8, 1.05) * (1 - 0.35 * t * t);
    if (t > 0.8 && i % 2) continue;  // the last frames break up
    smokePuff(a.c, Xf{cx + d * std::cos(ang), cy + d * std::sin(ang) * 0.8, 1}, r, tint, a.line());
  }
  if (t < 0.75) smokePuff(a.c, Xf{cx, cy, 1}, std::min(a.w(), a.h()) * 0.3 * grow, tint, a.line());
}

void paintSmoke1(FrameArt& a) {
  smokeCloud(a, kSmoke, 1);
}
void paintSmoke2(FrameArt& a) {
  smokeCloud(a, Colour::rgb(214, 210, 204), 2);
}

/// The shotgun's smoke: a jet from the left that rolls up and drifts, eight frames.
void paintGunSmoke(FrameArt& a) {
  const double t = a.once();
  for (int i = 0; i < 5; ++i) {
    const double k = i / 4.0;
    const double x = 20 + (a.w() - 50) * k * (0.4 + 0.6 * t);
    const double y = a.h() * 0.6 - 20 * k * t - 10 * wave(k + t);
    const double r = (8 + 18 * k) * (0.5 + 0.5 * ease(t * 2)) * (1 - 0.4 * t);
    smokePuff(a.c, Xf{x, y, 1}, r, mix(kSmoke, art::kWhite, t * 0.5), a.line());
  }
}

/// The take-off smoke: it bursts from the rocket's tail (towards the right of the box) and rolls out
/// low over the ground, seven frames.
void paintTakeOffSmoke(FrameArt& a) {
  const double t = a.once();
  const double tailX = a.w() * 0.6, tailY = a.h() * 0.42;
  art::Dice dice(31);
  // Puffs gather round the tail and roll out along the ground, more and bigger each frame.
  const int puffs = 4 + static_cast<int>(10 * t);
  for (int i = 0; i < puffs; ++i) {
    const double k = i / 13.0;
    const double ang = M_PI * (0.35 + 0.9 * dice.between(0, 1));
    const double reach = (20 + 120 * k) * (0.4 + 0.6 * ease(t * 1.2));
    const double x = tailX + reach * std::cos(ang) * 1.2, y = tailY + reach * std::sin(ang) * 0.55 + 18 * k;
    const double r = (16 + 22 * dice.between(0.5, 1)) * (0.5 + 0.5 * t) * (1 - 0.3 * k);
    smokePuff(a.c, Xf{std::clamp(x, r, a.w() - r), std::min(y, a.h() - r), 1}, r,
              i % 3 ? kSmoke : Colour::rgb(222, 218, 210), a.line());
  }
}

// --- splashes ------------------------------------------------------------------------------------------

/// Something plunging into water, over a run played once: the impact throws up a crown of spray at
/// once, at the box's floor, with drops flying out; the crown spreads and sinks while a jet rises from
/// its middle and falls back; foam and rings spread on the surface at the end. Every size follows the
/// box's, so the small splash and the big one are the same splash.
void paintSplash(FrameArt& a) {
  Canvas& c = a.c;
  const double t = a.once();
  const double w = a.w(), h = a.h(), line = a.line();
  const double k = w / 130;  // the small splash's measures, scaled
  const double cx = w / 2, base = h - 8 * k;
  const double tall = h - 6 * k - (h / 16) - 8 * k;  // the kept box's height above the surface
  // The crown: thrown up at the impact, highest a quarter of the way in, sunk by three quarters.
  const double crownUp = t < 0.25 ? 0.5 + 0.5 * ease(t / 0.25) : std::max(0.0, 1 - ease((t - 0.25) / 0.5));
  const double crown = tall * 0.7 * crownUp;
  const double spread = w * (0.2 + 0.2 * ease(t));
  if (crown > 3 * k) {
    constexpr int kTongues = 9;
    for (int i = 0; i < kTongues; ++i) {
      const double u = (i + 0.5) / kTongues * 2 - 1;  // -1 at the left rim, 1 at the right
      const double lean = u * (0.5 + 0.6 * t);        // the rim's tongues splay outward
      const double reach = crown * (0.5 + 0.5 * u * u) * (i % 2 ? 0.8 : 1);  // a cup, higher at its rim
      const double rootX = cx + u * spread, tipX = rootX + lean * reach * 0.6;
      const double bw = w * 0.055;
      poly(c, Xf{},
           smoothLoop(std::vector<Point>{{rootX - bw, base},
                                         {(rootX + tipX) / 2 - bw * 0.45, base - reach / 2},
                                         {tipX, base - reach},
                                         {(rootX + tipX) / 2 + bw * 0.45, base - reach / 2},
                                         {rootX + bw, base}},
                      4),
           i % 2 ? art::kWater : kSpray, line);
    }
  }
  // The jet from the middle, as the crown sinks; its top breaks into a drop.
  const double jetUp = t < 0.2 ? 0 : std::sin(M_PI * std::min(1.0, (t - 0.2) / 0.6));
  const double jet = tall * 0.8 * jetUp;
  if (jet > 6 * k) {
    const double jw = w * 0.05;
    poly(c, Xf{},
         smoothLoop(std::vector<Point>{{cx - jw * 1.6, base},
                                       {cx - jw * 0.6, base - jet * 0.6},
                                       {cx, base - jet},
                                       {cx + jw * 0.6, base - jet * 0.6},
                                       {cx + jw * 1.6, base}},
                    4),
         kSpray, line);
    if (t > 0.35) oval(c, Xf{}, cx, base - jet - 7 * k, 4 * k, 5 * k, kSpray, line * 0.8);
  }
  // Drops flung out at the impact, each on its own arc, gone once they are back in the water.
  art::Dice dice(7);
  for (int i = 0; i < 12; ++i) {
    const double side = i % 2 ? 1 : -1;
    const double from = dice.between(0.3, 1.0) * spread;
    const double out = dice.between(0.1, 0.5) * w, up = dice.between(0.5, 1.15) * tall;
    const double x = cx + side * (from + out * t);
    const double y = base - up * (2.4 * t - 2.6 * t * t) - 4 * k;
    const double r = dice.between(2.5, 4.5) * k;
    if (y < base - r && x > w / 16 + r && x < w * 15 / 16 - r)
      oval(c, Xf{}, x, y, r, r * 1.2, i % 3 ? kSpray : art::kWhite, line * 0.8);
  }
  // The surface: foam where it went in, and rings spreading once the water settles.
  const double ring = w * (0.22 + 0.22 * ease(t));
  oval(c, Xf{}, cx, base + 1, ring, (5 + 4 * t) * k, art::kWater, line);
  oval(c, Xf{}, cx, base + 1, ring * 0.62, (2.5 + 2 * t) * k, art::kWhite, 0);
  if (t > 0.55) {
    const double r2 = ring + w * 0.18 * (t - 0.55) / 0.45;
    std::vector<Point> arc;
    for (int i = 0; i <= 16; ++i) {
      const double ang = M_PI * (0.15 + 0.7 * i / 16.0);
      arc.push_back({cx + r2 * std::cos(ang), base + 1 + (7 + 4 * t) * k * std::sin(ang)});
    }
    c.line(arc, kInk, kThinLine);
  }
}

/// The drops a leaping fish sheds: two scatterings of drops.
void paintDrops(FrameArt& a) {
  for (int i = 0; i < 5; ++i) {
    const double x = 10 + i * (a.w() - 20) / 4 + (a.step ? 5 : 0);
    const double y = a.h() - 8 - ((i * 7 + a.step * 5) % 14);
    poly(a.c, Xf{x, y, 1}, smoothLoop(std::vector<Point>{{0, -7}, {3.5, 0}, {0, 4}, {-3.5, 0}}, 4),
         art::kWater, kThinLine);
  }
}

// --- blasts and stars -----------------------------------------------------------------------------------

/// A comic blast: a spiky red star with a yellow heart, about (cx, cy).
void blast(Canvas& c, double cx, double cy, double r, int tips, double line, double turn = 0) {
  star(c, Xf{cx, cy, 1}, 0, 0, r, r * 0.62, tips, kBlastRed, line, turn);
  star(c, Xf{cx, cy, 1}, 0, 0, r * 0.72, r * 0.45, tips, art::kOrange, line * 0.7, turn + 180.0 / tips);
  star(c, Xf{cx, cy, 1}, 0, 0, r * 0.45, r * 0.28, tips, kGold, 0, turn);
}

/// The small blast's few pixels lie inside its big box, where the game keeps them; the big one fills
/// its box.
void paintSmallBlast(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  blast(a.c, k.x + k.width / 2.0, k.y + k.height / 2.0, std::min(k.width, k.height) / 2.0 - 2, 9, a.line());
}

void paintBigBlast(FrameArt& a) {
  blast(a.c, a.w() / 2, a.h() / 2, a.w() / 2 - 4, 13, a.line());
  for (int i = 0; i < 8; ++i) {
    const double ang = M_PI * i / 4 + 0.4;
    star(a.c, Xf{a.w() / 2 + 100 * std::cos(ang), a.h() / 2 + 100 * std::sin(ang), 1}, 0, 0, 12, 5, 4, kGold,
         kThinLine, i * 20);
  }
}

/// The interface's little blast, shrinking over its five frames.
void paintIconBlast(FrameArt& a) {
  const double r = std::min(a.w(), a.h()) / 2 - 1.5;
  blast(a.c, a.w() / 2, a.h() / 2, r, a.step < 3 ? 8 : 6, a.line(), a.step * 12);
}

void paintStar(FrameArt& a) {
  const double r = std::min(a.w(), a.h()) / 2 - 1;
  star(a.c, Xf{a.w() / 2, a.h() / 2 + 0.5, 1}, 0, 0, r, r * 0.45, 5, art::kYellow, a.line());
}

// --- the coin ------------------------------------------------------------------------------------------

/// The coin's spin over its five frames, one half turn that shows the face again: the loop's seam is
/// just the next step of the turn.
void paintSpinningCoin(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double r = std::min(k.width, k.height) / 2.0 - 2;
  coin(a.c, Xf{k.x + k.width / 2.0, k.y + k.height / 2.0, 1}, r, a.loop() * 0.5, a.line());
}

// --- the fuse ------------------------------------------------------------------------------------------

/// The fuse: a cord from the rocket's tail (low on the left) curling out to the right, a spark at its
/// end. The first four frames flicker at full length; from there it burns down to the rocket.
void paintFuse(FrameArt& a) {
  const std::vector<Point> cord = smoothPath(
      std::vector<Point>{{36, 80}, {48, 90}, {70, 92}, {92, 84}, {112, 88}, {128, 80}, {138, 66}}, 10);
  const double burnt = a.step < 4 ? 0 : (a.step - 3) / double(a.steps - 4);
  const std::size_t keep =
      std::max<std::size_t>(2, static_cast<std::size_t>((cord.size() - 1) * (1 - burnt)) + 1);
  const std::vector<Point> left(cord.begin(), cord.begin() + keep);
  a.c.line(left, kInk, 6 + 2 * a.line());
  a.c.line(left, art::kWoodDark, 6);
  const Point tip = left.back();
  const int flicker = a.step % 4;
  star(a.c, Xf{tip.x, tip.y, 1}, 0, 0, 13 + flicker % 2 * 3, 5, 7, art::kOrange, a.line(), flicker * 13);
  star(a.c, Xf{tip.x, tip.y, 1}, 0, 0, 6 + flicker % 3, 2.5, 5, art::kYellow, 0, flicker * 29);
  for (int i = 0; i < 3; ++i) {
    const double ang = (flicker * 40 + i * 120) * M_PI / 180;
    a.c.ellipse(tip.x + 18 * std::cos(ang), tip.y + 14 * std::sin(ang) - 4, 2, 2, art::kYellow, kInk, 1);
  }
}

// --- shadows -------------------------------------------------------------------------------------------

/// The soft shadow under a runner, on the sandy path: the path's own shade, breathing with his steps
/// (two a stride), with a softer rim.
void paintSoftShadow(FrameArt& a) {
  const double squeeze = 0.5 + 0.5 * waveCos(a.loop() + 0.06);
  const double rx = (a.w() / 2 - 14) * (0.8 + 0.2 * squeeze), ry = 6 + 2 * squeeze;
  spot(a.c, Xf{}, a.w() / 2, 9, rx, ry, art::kSandDark);
  spot(a.c, Xf{}, a.w() / 2, 9, rx * 0.72, ry * 0.72, shaded(art::kSandDark, 0.88));
}

/// The hard shadow under the lamps of the hospital corridor: the floor's shade, sharp-edged.
void paintHardShadow(FrameArt& a) {
  const double squeeze = 0.5 + 0.5 * waveCos(a.loop() + 0.06);
  spot(a.c, Xf{}, a.w() / 2, 10, (a.w() / 2 - 12) * (0.85 + 0.15 * squeeze), 7 + squeeze * 1.5,
       shaded(art::kTile, 0.7));
}

// --- clouds and water --------------------------------------------------------------------------------

void paintCloud(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  // Clouds of one size are drawn mirrored, so they differ.
  cloud(a.c, Xf{k.x + k.width / 2.0, k.y + k.height / 2.0 + 2, 1, 0, a.step % 2 == 1}, k.width - 8,
        k.height - 8, a.line());
}

/// A line of far-off ducks.
void paintFarDucks(FrameArt& a) {
  // Far off in the sky, by the depth rule: the line of a duck seen at the horizon, thin and pale.
  const Colour far = art::hazedInk(art::hazed(art::kDuckBody, 0.9), 0.9);
  for (int i = 0; i < 4; ++i) {
    const double x = 16 + i * 24, y = 14 + (i % 2) * 10;
    stroke(a.c, Xf{x, y, 1}, {{-9, -2}, {-4, 2}, {0, 0}, {4, 2}, {9, -2}}, 2, far);
  }
}

/// Water on the lake, drawn as the comics draw it: a pale lens of the lake's blue with the strokes of
/// its ripples across it, far off (the upper one) or nearer.
void paintRipples(FrameArt& a) {
  const double w = a.w(), h = a.h();
  const double far = a.name == "agua.png" ? 0.6 : 0.35;
  std::vector<Point> lens;
  for (int k = 0; k <= 32; ++k) {
    const double ang = 2 * M_PI * k / 32;
    lens.push_back({w / 2 + (w / 2 - 2) * std::cos(ang), h / 2 + 2 + (h / 2 - 3) * std::sin(ang)});
  }
  a.c.polygon(lens, art::hazed(art::kWater, far));
  for (int i = 0; i < 3; ++i) {
    const double rx = w / 2 - 10 - i * (w / 7), ry = h / 2 - 4 - i * 2;
    if (rx < 6 || ry < 2) break;
    std::vector<Point> arcPts;
    for (int k = 0; k <= 20; ++k) {
      const double ang = M_PI * (0.05 + 0.9 * k / 20.0);
      arcPts.push_back({w / 2 + rx * std::cos(ang + M_PI), h / 2 + ry * std::sin(ang + M_PI) + ry});
    }
    a.c.line(arcPts, art::hazed(i == 0 ? art::kWaterDeep : art::kFoam, far), 2.5);
  }
}

/// The ripple running up the shore and back, a loop of five frames.
void paintShoreRipple(FrameArt& a) {
  const double t = a.loop();
  const double reach = 0.5 + 0.5 * waveCos(t);
  const double w = a.w(), h = a.h();
  std::vector<Point> foam;
  const double top = h - 10 - (h - 26) * reach;
  for (int k = 0; k <= 24; ++k) {
    const double x = 6 + (w - 12) * k / 24.0;
    foam.push_back({x, top + 4 * std::sin(k * 0.9 + t * 2 * M_PI)});
  }
  std::vector<Point> area = foam;
  area.push_back({w - 6, h});
  area.push_back({6, h});
  // The lake's edge, not a stream: no rim round the water, the foam on its edge and the strokes of
  // its ripples behind.
  poly(a.c, Xf{}, area, art::kWater, 0);
  for (int i = 1; i <= 2; ++i) {
    const double y = top + (h - top) * i / 3.0;
    a.c.line(20 + 14 * i, y, w - 20 - 22 * i, y, art::kWaterDeep, 2);
  }
  a.c.line(foam, art::kFoam, 4);
}

}  // namespace

// --- shared things ---------------------------------------------------------------------------------------

void smokePuff(Canvas& c, const Xf& at, double r, const Colour& colour, double line) {
  if (r < 1.5) return;
  toned(c, at,
        smoothLoop(std::vector<Point>{{-r, 0},
                                      {-r * 0.7, -r * 0.75},
                                      {0, -r},
                                      {r * 0.75, -r * 0.7},
                                      {r, 0},
                                      {r * 0.7, r * 0.72},
                                      {0, r * 0.95},
                                      {-r * 0.72, r * 0.7}},
                   5),
        toneOf(colour),
        std::vector<Point>{{-r * 2, r * 0.35}, {r * 2, r * 0.2}, {r * 2, r * 2}, {-r * 2, r * 2}}, line);
}

void cloud(Canvas& c, const Xf& at, double w, double h, double line) {
  // Round puffs over a flat base: their rims first, then their white, so the outline is the union's.
  const double rx = w / 2, ry = h / 2;
  struct Puff {
    double x, y, r;
  };
  const Puff puffs[] = {{-0.62, 0.25, 0.55}, {-0.28, -0.15, 0.7}, {0.12, -0.3, 0.82},
                        {0.5, 0.0, 0.62},    {0.7, 0.35, 0.45},   {-0.05, 0.35, 0.6}};
  const double unit = std::min(rx * 0.55, ry * 0.95);
  for (const Puff& p : puffs)
    oval(c, at, p.x * rx, p.y * ry, p.r * unit + line / at.s, p.r * unit + line / at.s, kInk, 0);
  for (const Puff& p : puffs) oval(c, at, p.x * rx, p.y * ry, p.r * unit, p.r * unit, art::kWhite, 0);
  for (const Puff& p : puffs)
    if (p.y > 0.1)
      spot(c, at, p.x * rx, p.y * ry + p.r * unit * 0.35, p.r * unit * 0.8, p.r * unit * 0.5,
           art::kPaleGround);
}

void coin(Canvas& c, const Xf& at, double r, double turn, double line) {
  // Face on at 0, edge on at 0.25, the back at 0.5: the width follows the cosine of the turn.
  const double squeeze = std::abs(std::cos(2 * M_PI * turn));
  const double rx = std::max(r * squeeze, r * 0.16);
  // Both faces alike, so a half turn brings the coin back to how it started.
  const Colour face = kGold;
  // The rim shows on the side turning away: right in the first quarter turn, left in the second.
  const double thick = r * 0.16 * std::sin(4 * M_PI * turn);
  if (std::abs(thick) > 0.5) oval(c, at, thick, 0, rx, r, shaded(kGold, 0.7), line);
  oval(c, at, 0, 0, rx, r, face, line);
  if (rx > r * 0.35) {
    oval(c, at, 0, 0, rx * 0.68, r * 0.68, face, std::max(1.0, line * 0.6));
    poly(c, at,
         {{-rx * 0.12, -r * 0.38}, {rx * 0.12, -r * 0.38}, {rx * 0.12, r * 0.38}, {-rx * 0.12, r * 0.38}},
         shaded(kGold, 0.7), 0);
  }
}

namespace {
constexpr SheetPainter kPainters[] = {
    {"sprites_explosion", "estrella.png", paintStar},
    {"sprites_explosion", "expl500001.png", paintSmallBlast},
    {"sprites_explosion", "expl500002.png", paintBigBlast},
    {"sprites_explosion", "humo", paintSmoke1},
    {"sprites_explosion", "humo2", paintSmoke2},
    {"sprites_explosion", "humo_bruvelo_dispara", paintGunSmoke},
    {"sprites_helicoptero", "humo", paintSmoke2},
    {"sprites_varios", "efc_explosion", paintIconBlast},
    {"sprites_varios", "exp_estrellita.png", paintStar},
    {"sprites_moneda", " moneda", paintSpinningCoin},
    {"sprites_salpicadura", "salpicadura", paintSplash},
    {"sprites_salpicadura_grande", "salpicadura", paintSplash},
    {"sprites_pez", "gotas1.png", paintDrops},
    {"sprites_pez", "gotas2.png", paintDrops},
    {"sprites_nivel_6_cohete", "mecha", paintFuse},
    {"sprites_nivel_6_cohete", "humo_cohete", paintTakeOffSmoke},
    {"sprites_nivel_6_cohete", "agua.png", paintRipples},
    {"sprites_nivel_6_cohete", "agua2.png", paintRipples},
    {"sprites_nivel_6_cohete", "onda_orilla", paintShoreRipple},
    {"sprites_sombra_suave", "sombraN03", paintSoftShadow},
    {"sprites_sombra_dura", "sombraN04", paintHardShadow},
    {"sprites_nubes", "nubes", paintCloud},
    {"sprites_nubes", "patoslejanos.png", paintFarDucks},
};
}  // namespace

std::span<const SheetPainter> effectPainters() {
  return kPainters;
}

}  // namespace tools::sheetart
