// "scrolls/": the paper skies, the parallax planes of the scrolling scenes and the newspaper page that
// frames every minigame. The planes are laid three times side by side by the game and wrap around,
// so each one is drawn as one period of an endless strip: every shape that crosses an edge comes back
// in at the other, and every skyline is a sum of whole sine periods.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

namespace {

using namespace art;

constexpr double kPlane = 1024;  ///< the width of every plane: three copies cover the screen with room

/// `count` spots strewn over a band of the plane by seeded dice, each drawn by `mark` wherever it
/// falls, repeating with the plane. With a `margin`, no spot lies nearer than that to the plane's
/// edges: upright things (reeds, wave crests) then never stand on the seam, where they would make the
/// picture change more from its last column to its first than from one column to the next elsewhere.
void strew(Canvas& c, std::uint32_t seed, int count, double top, double bottom,
           const std::function<void(const Point&)>& mark, double margin = 0) {
  Dice dice(seed);
  std::vector<Point> spots;
  for (int i = 0; i < count; ++i)
    spots.push_back({dice.between(margin, kPlane - margin), dice.between(top, bottom)});
  tiled(c, kPlane, [&] {
    for (const Point& p : spots) mark(p);
  });
}

/// Short foam strokes over a band of water, larger towards its bottom.
void waves(Canvas& c, std::uint32_t seed, int count, double top, double bottom, double size,
           double margin = 0) {
  strew(
      c, seed, count, top, bottom,
      [&](const Point& p) {
        const double s = size * (0.6 + 0.8 * (p.y - top) / std::max(1.0, bottom - top));
        c.arc(p.x, p.y + s, s, 215, 325, kFoam, std::max(1.5, s / 4));
      },
      margin);
}

/// Tufts of grass over a band.
void tufts(Canvas& c, std::uint32_t seed, int count, double top, double bottom, const Colour& colour) {
  strew(c, seed, count, top, bottom, [&](const Point& p) {
    for (double dx : {-5.0, 0.0, 5.0})
      c.line(p.x, p.y, p.x + dx * 1.4, p.y - 9 + std::abs(dx) * 0.6, colour, 2);
  });
}

/// A cloud of the paper's sky: puffs on a flat base, `w` wide, about (x, y).
struct PaperCloud {
  double x, y, w;
  std::vector<Point> puffs() const {
    return {{x - w * 0.34, y + 4},
            {x - w * 0.12, y - w * 0.1},
            {x + w * 0.14, y - w * 0.12},
            {x + w * 0.36, y + 2},
            {x + w * 0.02, y + 6}};
  }
  double radius(int i) const {
    constexpr double k[] = {0.17, 0.22, 0.2, 0.15, 0.2};
    return w * k[i];
  }
};

/// Whether (x, y) lies inside a cloud, with the plane wrapping.
bool inCloud(const std::vector<PaperCloud>& clouds, double x, double y, double margin) {
  for (const PaperCloud& cl : clouds) {
    const std::vector<Point> puffs = cl.puffs();
    for (int i = 0; i < 5; ++i) {
      double dx = std::fmod(std::abs(x - puffs[i].x), kPlane);
      dx = std::min(dx, kPlane - dx);
      if (std::hypot(dx, y - puffs[i].y) < cl.radius(i) + margin) return true;
    }
  }
  return false;
}

/// The paper of every scene's sky, the newspaper page itself: a light tint of sky along its top, a
/// halftone screen of sky-blue dots that thins out downwards, faint print showing through from the
/// back of the page and clouds left white in the screen. Lower down, long faint strokes, as the
/// comics draw water and wind: the lake under the launch, the wind over the sea in the flight (the
/// runners' planes hide them). It stays quiet, so that the signs and the interface stand out on it.
void paintPaperSmall(Canvas& c) {
  const double h = c.height();
  const Colour dotInk = blend(kNewsprint, kWaterDeep, 0.28);
  c.fill(kNewsprint);
  constexpr double kTint = 300;  // the sky's tint fades out by here
  for (int y = 0; y < kTint; ++y)
    c.rect(0, y, kPlane, 1, blend(kNewsprint, kSky, 0.55 * std::pow(1 - y / kTint, 1.5)));

  // Print showing through from the back of the page, above the lines: columns 128 wide, so eight to a
  // plane.
  constexpr double kLinesTop = 205;
  Dice print(61);
  for (double x = 10; x < kPlane; x += 128)
    for (double y = 8 + print.between(0, 40); y < kLinesTop - 12; y += 9) {
      if (print.whole(0, 9) == 0) y += 18;  // the gap before a new story
      const double len = print.whole(0, 5) == 0 ? print.between(30, 90) : 108;
      c.rect(x, y, len, 3, blend(kNewsprint, kPrint, 0.055));
    }

  std::vector<PaperCloud> clouds;
  Dice dice(62);
  for (double x = 60; x < kPlane - 60; x += dice.between(170, 250))
    clouds.push_back({x, dice.between(60, 150), dice.between(110, 170)});
  // The halftone screen: a diagonal grid of dots 8 px apart, shrinking to nothing downwards, left
  // white inside the clouds.
  constexpr double kScreen = 240;
  for (int row = 0; row * 4 < kScreen; ++row) {
    const double y = row * 4 + 2, r = 1.7 * std::pow(1 - y / kScreen, 1.3);
    if (r < 0.35) continue;
    for (double x = (row % 2) * 4 + 2; x < kPlane; x += 8)
      if (!inCloud(clouds, x, y, 3)) c.circle(x, y, r, dotInk);
  }
  // The clouds: white paper inside a fine rim of the screen's ink, shaded along their base.
  const Colour rim = blend(kNewsprint, kWaterDeep, 0.3), white = blend(kNewsprint, kWhite, 0.4);
  tiled(c, kPlane, [&] {
    for (const PaperCloud& cl : clouds) {
      const std::vector<Point> puffs = cl.puffs();
      for (int i = 0; i < 5; ++i) c.circle(puffs[i].x, puffs[i].y, cl.radius(i) + 1.2, rim);
      for (int i = 0; i < 5; ++i) c.circle(puffs[i].x, puffs[i].y, cl.radius(i), white);
      c.clip(cl.x - cl.w, cl.y + cl.w * 0.08, 2 * cl.w, cl.w);
      for (int i = 0; i < 5; ++i)
        c.circle(puffs[i].x, puffs[i].y, cl.radius(i) - 1, blend(white, kSky, 0.25));
      c.unclip();
    }
  });

  // Lower down, a screen of broken horizontal lines, as the comics draw water and speed: the lake
  // under the launch, the wind over the sea in the flight (the runners' planes hide it). Its lines
  // grow thicker, darker and less broken towards the bottom.
  Dice dashes(63);
  for (double y = kLinesTop; y < h - 4; y += 6) {
    const double k = (y - kLinesTop) / (h - kLinesTop);
    const Colour ink = blend(kNewsprint, kWaterDeep, 0.22 + 0.38 * k);
    const double width = 1.2 + 1.3 * k, gapShare = 0.6 - 0.4 * k;
    std::vector<std::pair<double, double>> runs;  // from, length, within one period
    for (double x = dashes.between(0, 60); x < kPlane;) {
      const double len = dashes.between(20, 60 + 120 * k);
      if (dashes.between(0, 1) > gapShare) runs.push_back({x, len});
      x += len + dashes.between(8, 30);
    }
    tiled(c, kPlane, [&] {
      for (const auto& [x, len] : runs) c.line(x, y, x + len, y, ink, width);
    });
  }
  paperGrain(c, 3, 10, static_cast<int>(kPlane));
}

void paintPaper(Canvas& c) {
  c.fill(kPaper);
  paperGrain(c, 5, 10, c.width());
}

/// How far back each picture plane lies, for the depth rule (`hazed`): the sky's paper is the
/// horizon itself; the far shore and the yard's fence lie far off; the water and the grass come
/// from there to the lane, where the quay and the path are the nearest ground.
constexpr double kFarShore = 0.85, kFarYard = 0.55, kFarWater = 0.45, kSeaHorizon = 0.7;

/// A shape's outline at a depth: `width` in the lane, thinner and in a dark hue of its own colour
/// further back.
void hazedPolygon(Canvas& c, std::span<const Point> pts, const Colour& fill, double width, double far) {
  const Colour paint = hazed(fill, far);
  c.polygon(pts, paint, hazedInk(paint, far), hazedWidth(width, far));
}

/// The far shore of the waterside: hills, a row of houses on the shore and the sand under them;
/// only the top 96 px show above the water. It lies far off: pale, grey-blue, finely lined.
void paintFarShore(Canvas& c) {
  const double far = kFarShore;
  const Colour hill = hazed(kHill, far), grass = hazed(kGrass, far);
  skylineFill(c, kPlane, 34, {{2, 12, 0.4}, {5, 6, 1.3}, {9, 3, 2.0}}, 160, hazed(kHill, far + 0.15),
              hazedInk(hill, far + 0.15), hazedWidth(1.5, far));
  skylineFill(c, kPlane, 62, {{3, 8, 2.2}, {7, 4, 0.2}}, 160, grass, hazedInk(grass, far),
              hazedWidth(1.5, far));
  c.rect(0, 88, kPlane, 72, hazed(kSand, far));
  c.rect(0, 88, kPlane, 2, hazed(kSandDark, far));
  Dice dice(12);
  struct House {
    double x, w, h;
    bool tinted;
  };
  std::vector<House> houses;
  for (double x = 20; x < kPlane - 60; x += dice.between(60, 120))
    houses.push_back({x, dice.between(26, 44), dice.between(20, 34), dice.whole(0, 2) == 0});
  const double rimWidth = hazedWidth(2, far);
  tiled(c, kPlane, [&] {
    for (const House& hs : houses) {
      const double top = 90 - hs.h;
      const Colour wall = hazed(hs.tinted ? kWallTint : kWall, far);
      c.rect(hs.x, top, hs.w, hs.h, wall);
      c.outline(hs.x, top, hs.w, hs.h, hazedInk(wall, far), rimWidth);
      const Point roof[] = {{hs.x - 4, top}, {hs.x + hs.w / 2, top - 12}, {hs.x + hs.w + 4, top}};
      hazedPolygon(c, roof, kRoof, 2, far);
      for (double wx = hs.x + 6; wx + 6 < hs.x + hs.w; wx += 12) c.rect(wx, top + 6, 6, 7, hazed(kPane, far));
    }
  });
}

/// The harbour water, its waves growing towards the quay the hero runs on (its top at y 296). Far
/// off, under the shore, it is hazed and its crests small; the quay is the lane's own ground.
void paintWaterQuay(Canvas& c) {
  c.rect(0, 0, kPlane, 300, kWater);
  constexpr double kHazeDown = 90;  // the haze over the far water thins out by here
  for (int y = 0; y < kHazeDown; ++y) c.rect(0, y, kPlane, 1, hazed(kWater, kFarWater * (1 - y / kHazeDown)));
  c.rect(0, 0, kPlane, 10, hazed(kFoam, kFarWater));
  c.rect(0, 10, kPlane, 2, hazed(kWaterDeep, kFarWater));
  // Nearer, the water deepens and its swell shows a trough under every crest.
  for (int y = 150; y < 296; ++y) c.rect(0, y, kPlane, 1, blend(kWater, kWaterDeep, 0.5 * (y - 150) / 146.0));
  strew(c, 21, 150, 24, 284, [&](const Point& p) {
    const double k = (p.y - 24) / 260, s = 9 * (0.45 + 0.95 * k);
    if (k > 0.2)
      c.arc(p.x + s * 0.6, p.y + s * 1.5, s, 215, 325, blend(blend(kWater, kWaterDeep, k), kInk, 0.1),
            std::max(1.5, s / 3));
    c.arc(p.x, p.y + s, s, 215, 325, hazed(kFoam, kFarWater * (1 - k)), std::max(1.2, s / 4));
  });
  c.rect(0, 296, kPlane, 88, kStone);
  c.rect(0, 296, kPlane, 12, kStoneDark);
  c.rect(0, 296, kPlane, 2, kInk);
  for (int row = 0; row < 3; ++row) {
    const double y = 308 + row * 26;
    c.rect(0, y + 24, kPlane, 2, kStoneDark);
    for (double x = row % 2 ? 32 : 0; x < kPlane; x += 64) c.rect(x + 20, y, 2, 26, kStoneDark);
  }
}

/// The prison yard: a wire fence far off, grass coming from there to the sandy path along the bottom,
/// the path the lane's own ground. The far grass and the fence are hazed, the tufts small there.
void paintPrisonYard(Canvas& c) {
  c.rect(0, 58, kPlane, 300, kGrass);
  constexpr double kHazeDown = 200;
  for (int y = 58; y < kHazeDown; ++y)
    c.rect(0, y, kPlane, 1, hazed(kGrass, kFarYard * (1 - (y - 58) / (kHazeDown - 58))));
  c.rect(0, 58, kPlane, 2, hazed(kGrassDark, kFarYard));
  const Colour fence = hazed(kWoodDark, kFarYard);
  for (double x = 8; x < kPlane; x += 32) {  // the fence: posts every 32 px, 32 periods
    c.rect(x, 20, 3, 40, fence);
  }
  for (double y : {24.0, 36.0, 48.0}) c.rect(0, y, kPlane, 1.5, fence);
  strew(c, 51, 90, 80, 340, [&](const Point& p) {
    const double k = std::clamp((p.y - 80) / 200, 0.0, 1.0), s = 0.55 + 0.45 * k;
    const Colour blade = hazed(kGrassDark, kFarYard * (1 - k));
    for (double dx : {-5.0, 0.0, 5.0})
      c.line(p.x, p.y, p.x + dx * 1.4 * s, p.y - (9 - std::abs(dx) * 0.6) * s, blade, 1.4 + 0.6 * k);
  });
  skylineFill(c, kPlane, 352, {{6, 4, 0.7}, {13, 2, 1.9}}, 448, kSand, kSandDark, 2);
  strew(c, 52, 60, 372, 440, [&](const Point& p) { c.ellipse(p.x, p.y, 4, 2.5, kSandDark); });
}

/// The open sea under the rocket: hazed at the horizon on top, its swell rows and crests growing
/// towards the bottom, where long streaks of foam run past to show the speed.
void paintSeaHorizon(Canvas& c) {
  const double h = c.height();
  c.rect(0, 0, kPlane, h, kWater);
  for (int y = 0; y < h * 0.6; ++y) c.rect(0, y, kPlane, 1, hazed(kWater, kSeaHorizon * (1 - y / (h * 0.6))));
  c.rect(0, 0, kPlane, 4, hazed(kWaterDeep, kSeaHorizon));
  for (int row = 0; row < 6; ++row) {
    const double y = 16 + row * row * 5.0 + row * 8, k = y / h;
    c.rect(0, y, kPlane, 1 + row * 0.6, hazed(kFoam, kSeaHorizon * (1 - k)));
  }
  strew(c, 81, 80, 14, h - 8, [&](const Point& p) {
    const double k = (p.y - 14) / (h - 22), s = 10 * (0.5 + 0.9 * k);
    c.arc(p.x, p.y + s, s, 215, 325, hazed(kFoam, kSeaHorizon * (1 - k)), std::max(1.2, s / 4));
  });
  // The speed streaks of the near water.
  strew(c, 82, 14, h * 0.62, h - 6, [&](const Point& p) {
    const double len = 80 + 120 * (p.y - h * 0.62) / (h * 0.38);
    c.line(p.x - len / 2, p.y, p.x + len / 2, p.y, kFoam, 2.5);
  });
}

/// The ground plane: it only carries the ground speed and is never shown.
void paintNothing(Canvas&) {}

/// The minigames' frame: its masthead band comes down over the screen's top strip, above the first
/// plane's top at y 32, so the interface's counters stand on paper.
void paintNewspaper(Canvas& c) {
  newspaperFrame(c, 95, 45, 41);
}

void paintPondBank(Canvas& c) {
  skylineFill(c, kPlane, 70, {{3, 10, 0.9}, {8, 5, 0.1}}, 192, kGrass, kGrassDark, 2);
  strew(
      c, 22, 16, 90, 150, [&](const Point& p) { reeds(c, p.x, p.y, 0.9); }, 40);
  tufts(c, 23, 50, 90, 186, kGrassDark);
}

void paintPondWater(Canvas& c) {
  c.rect(0, 0, kPlane, c.height(), kWater);
  c.rect(0, 0, kPlane, 4, kWaterDeep);
  waves(c, 24, 40, 14, c.height() - 10, 7);
  strew(c, 25, 12, 30, 140, [&](const Point& p) { c.ellipse(p.x, p.y, 16, 6, kLily, kInk, 1.5); });
}

void paintFarFields(Canvas& c) {
  skylineFill(c, kPlane, 40, {{2, 14, 1.1}, {6, 6, 2.4}}, 220, kHill, kGrassDark, 2);
  skylineFill(c, kPlane, 100, {{4, 10, 0.3}, {9, 4, 1.7}}, 220, kFieldGreen, kGrassDark, 2);
  for (int i = 1; i < 8; ++i)  // strips of crop following the lie of the land
    skylineFill(c, kPlane, 100 + i * 16, {{4, 10, 0.3}, {9, 4, 1.7}}, 220, i % 2 ? kField : kFieldGreen);
}

void paintNearFields(Canvas& c) {
  c.rect(0, 60, kPlane, 300, kFieldGreen);
  c.rect(0, 58, kPlane, 3, kGrassDark);
  tiled(c, kPlane, [&] {
    for (double x = 0; x < kPlane; x += 128) {  // hedgerows between the fields
      const Point hedge[] = {{x + 40, 60}, {x + 70, 60}, {x + 30, 340}, {x - 20, 340}};
      c.polygon(hedge, kGrass);
    }
  });
  tufts(c, 31, 80, 90, 340, kGrassDark);
  skylineFill(c, kPlane, 352, {{5, 4, 0.2}, {11, 2, 1.0}}, 448, kSand, kSandDark, 2);
}

void paintBeachSea(Canvas& c) {
  c.rect(0, 40, kPlane, 150, kWater);
  c.rect(0, 40, kPlane, 5, kWaterDeep);
  waves(c, 71, 60, 54, 180, 8, 24);
  // The shore's swells are level where the plane wraps, so its edge does not climb across the seam.
  skylineFill(c, kPlane, 186, {{3, 6, M_PI / 2}, {8, 3, -M_PI / 2}}, 194, kFoam);
  skylineFill(c, kPlane, 194, {{3, 6, M_PI / 2}, {8, 3, -M_PI / 2}}, 480, kSand, kSandDark, 2);
  strew(
      c, 72, 50, 220, 470, [&](const Point& p) { c.ellipse(p.x, p.y, 3, 2, kSandDark); }, 12);
}

void paintBeachSand(Canvas& c) {
  c.rect(0, 10, kPlane, 86, kSand);
  skylineFill(c, kPlane, 8, {{7, 3, M_PI / 2}, {16, 1.5, M_PI / 2}}, 14, kSandDark);
  Dice dice(73);
  std::vector<Point> prints;
  for (double x = 30; x < kPlane; x += 64) prints.push_back({x, 50 + dice.between(-6, 6)});
  tiled(c, kPlane, [&] {
    for (const Point& p : prints) {
      c.ellipse(p.x, p.y, 6, 3, kSandDark);
      c.ellipse(p.x + 24, p.y + 16, 6, 3, kSandDark);
    }
  });
}

void paintCorridorFloor(Canvas& c) {
  c.rect(0, 0, kPlane, 20, kStoneDark);  // the wall's skirting board
  c.rect(0, 18, kPlane, 2, kInk);
  // Checked tiles, 32 px, their joints kept off the plane's edges: a joint at the seam would look
  // like one.
  for (int row = 0; row < 6; ++row) {
    const double y = 20 + row * 29;
    c.rect(0, y, kPlane, 29, kWhite);
    tiled(c, kPlane, [&] {
      for (double x = 16 + (row % 2) * 32; x < kPlane; x += 64) c.rect(x, y, 32, 29, kTile);
    });
    c.rect(0, y + 28, kPlane, 1, kStone);
  }
}

constexpr PictureArt kScrolls[] = {
    {"scrolls/texturaPapel_peque.jpg", 1024, 640, paintPaperSmall},
    {"scrolls/scroll_nivel_1_1.png", 1024, 160, paintFarShore},
    {"scrolls/scroll_nivel_1_2.png", 1024, 384, paintWaterQuay},
    {"scrolls/scroll_nivel_5_1.png", 1024, 448, paintPrisonYard},
    {"scrolls/scroll_nivel_8_1.png", 1024, 180, paintSeaHorizon},
    {"scrolls/fondo_frontal_1.png", 1024, 64, paintNothing},
    {"scrolls/fondo_periodico.png", 1150, 730, paintNewspaper},
    {"scrolls/scroll_nivel_2_1.png", 1024, 192, paintPondBank},
    {"scrolls/scroll_nivel_2_2.png", 1024, 160, paintPondWater},
    {"scrolls/scroll_nivel_3_1.png", 1024, 220, paintFarFields},
    {"scrolls/scroll_nivel_3_2.png", 1024, 448, paintNearFields},
    {"scrolls/scroll_nivel_7_1.png", 1024, 480, paintBeachSea},
    {"scrolls/scroll_nivel_7_2.png", 1024, 96, paintBeachSand},
    {"scrolls/scroll_nivel_9_1.png", 1024, 192, paintCorridorFloor},
    {"scrolls/texturaPapel.jpg", 1000, 640, paintPaper},
};

}  // namespace

std::span<const PictureArt> scrollPictures() {
  return kScrolls;
}

namespace art {

void newspaperFrame(Canvas& c, double sx, double sy, double windowTop) {
  constexpr double kScreenW = 960, kScreenH = 640, kBand = 10;  // the window leaves a 10 px band
  const double w = c.width(), h = c.height();
  c.fill(kNewsprint);
  // The masthead in the top overhang, small print in the others.
  const double mast = c.fitSize("VUSQUEL", sy * 0.78, 400, kBodyFace, true);
  c.textCentred("VUSQUEL", w / 2, sy * 0.45, mast, kInk, kBodyFace, true);
  c.rect(sx, sy - 7, kScreenW, 2, kInk);
  Dice dice(41);
  auto printColumn = [&](double x, double top, double bottom, double width) {
    for (double y = top; y + 5 < bottom; y += 9) {
      if (dice.whole(0, 11) == 0) {  // a headline now and then
        c.rect(x, y, width, 7, kInk);
        y += 5;
        continue;
      }
      const double len = dice.whole(0, 6) == 0 ? width * dice.between(0.3, 0.8) : width;
      c.rect(x, y, len, 4, kPrint);
    }
  };
  for (double x : {sx - 88, sx - 46}) printColumn(x, 8, h - 8, 38);
  for (double x : {sx + kScreenW + 8, sx + kScreenW + 50}) printColumn(x, 8, h - 8, 38);
  for (double x = sx; x < sx + kScreenW; x += 120) printColumn(x + 4, sy + kScreenH + 8, h - 4, 110);
  for (double x : {sx, sx + kScreenW - 260}) printColumn(x + 4, 6, sy - 12, 256);

  // The torn edge: the window's outline pushed out by 0 to 7 px at random steps, so that 3 to 10 px
  // of paper show inside the screen (at the top, windowTop - 7 to windowTop); everything inside it is
  // cleared.
  const double left = sx + kBand, top = sy + windowTop, right = sx + kScreenW - kBand,
               bottom = sy + kScreenH - kBand;
  std::vector<Point> tear;
  auto edge = [&](Point from, Point to, Point out) {
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    for (double t = 0; t < len; t += dice.between(5, 13)) {
      const double d = dice.between(0, 7);
      tear.push_back(
          {from.x + (to.x - from.x) * t / len + out.x * d, from.y + (to.y - from.y) * t / len + out.y * d});
    }
  };
  edge({left, top}, {right, top}, {0, -1});
  edge({right, top}, {right, bottom}, {1, 0});
  edge({right, bottom}, {left, bottom}, {0, 1});
  edge({left, bottom}, {left, top}, {-1, 0});
  c.polygon(tear, kClear, kShadow, 4);
  c.setErasing(true);
  c.polygon(tear, kBlack);
  c.rect(left, top, right - left, bottom - top, kBlack);
  c.setErasing(false);
}

}  // namespace art

}  // namespace tools
