// "scrolls/": the paper skies, the parallax planes of the scrolling scenes and the newspaper page that
// frames every minigame. The planes are laid three times side by side by the game and wrap around,
// so each one is drawn as one period of an endless strip: every shape that crosses an edge comes back
// in at the other, and every skyline is a sum of whole sine periods.

#include <algorithm>
#include <cmath>
#include <functional>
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

void paintPaperSmall(Canvas& c) {
  c.fill(kNewsprint);
  paperGrain(c, 3, 10, static_cast<int>(kPlane));
}

void paintPaper(Canvas& c) {
  c.fill(kPaper);
  paperGrain(c, 5, 10, c.width());
}

/// The far shore of the waterside: hills, a row of houses on the shore and the sand under them;
/// only the top 96 px show above the water.
void paintFarShore(Canvas& c) {
  skylineFill(c, kPlane, 34, {{2, 12, 0.4}, {5, 6, 1.3}, {9, 3, 2.0}}, 160, kHill, kGrassDark, 2);
  skylineFill(c, kPlane, 62, {{3, 8, 2.2}, {7, 4, 0.2}}, 160, kGrass, kGrassDark, 2);
  c.rect(0, 88, kPlane, 72, kSand);
  c.rect(0, 88, kPlane, 2, kSandDark);
  Dice dice(12);
  struct House {
    double x, w, h;
    bool tinted;
  };
  std::vector<House> houses;
  for (double x = 20; x < kPlane - 60; x += dice.between(60, 120))
    houses.push_back({x, dice.between(26, 44), dice.between(20, 34), dice.whole(0, 2) == 0});
  tiled(c, kPlane, [&] {
    for (const House& hs : houses) {
      const double top = 90 - hs.h;
      c.rect(hs.x, top, hs.w, hs.h, hs.tinted ? kWallTint : kWall);
      c.outline(hs.x, top, hs.w, hs.h, kInk, 1.5);
      const Point roof[] = {{hs.x - 4, top}, {hs.x + hs.w / 2, top - 12}, {hs.x + hs.w + 4, top}};
      c.polygon(roof, kRoof, kInk, 1.5);
      for (double wx = hs.x + 6; wx + 6 < hs.x + hs.w; wx += 12) c.rect(wx, top + 6, 6, 7, kWindow);
    }
  });
}

/// The harbour water, its waves growing towards the quay the hero runs on (its top at y 296).
void paintWaterQuay(Canvas& c) {
  c.rect(0, 0, kPlane, 300, kWater);
  c.rect(0, 0, kPlane, 10, kFoam);
  c.rect(0, 10, kPlane, 3, kWaterDeep);
  waves(c, 21, 70, 24, 280, 9);
  c.rect(0, 296, kPlane, 88, kStone);
  c.rect(0, 296, kPlane, 12, kStoneDark);
  c.rect(0, 296, kPlane, 2, kInk);
  for (int row = 0; row < 3; ++row) {
    const double y = 308 + row * 26;
    c.rect(0, y + 24, kPlane, 2, kStoneDark);
    for (double x = row % 2 ? 32 : 0; x < kPlane; x += 64) c.rect(x + 20, y, 2, 26, kStoneDark);
  }
}

/// The prison yard: a wire fence far off, grass, and the sandy path along the bottom.
void paintPrisonYard(Canvas& c) {
  c.rect(0, 58, kPlane, 300, kGrass);
  c.rect(0, 58, kPlane, 2, kGrassDark);
  for (double x = 8; x < kPlane; x += 32) {  // the fence: posts every 32 px, 32 periods
    c.rect(x, 20, 3, 40, kStoneDark);
  }
  for (double y : {24.0, 36.0, 48.0}) c.rect(0, y, kPlane, 1.5, kStoneDark);
  tufts(c, 51, 90, 80, 340, kGrassDark);
  skylineFill(c, kPlane, 352, {{6, 4, 0.7}, {13, 2, 1.9}}, 448, kSand, kSandDark, 2);
  strew(c, 52, 60, 372, 440, [&](const Point& p) { c.ellipse(p.x, p.y, 4, 2.5, kSandDark); });
}

/// The open sea under the rocket: a dark horizon on top, swell rows growing towards the bottom.
void paintSeaHorizon(Canvas& c) {
  c.rect(0, 0, kPlane, c.height(), kWater);
  c.rect(0, 0, kPlane, 6, kWaterDeep);
  for (int row = 0; row < 6; ++row) {
    const double y = 16 + row * row * 5.0 + row * 8;
    c.rect(0, y, kPlane, 1 + row * 0.6, kFoam);
  }
  waves(c, 81, 80, 14, c.height() - 8, 10);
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
