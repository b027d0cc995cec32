// The things of the pictures: weather, islands, beach and street furniture, small icons.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools::art {

namespace {

/// A star of `points` tips between two radii: sparks, bursts and the sun's rays.
void star(Canvas& c, double x, double y, double outer, double inner, int points, const Colour& fill,
          double rim) {
  // Even steps take the outer radius and odd ones the inner, starting straight up because y grows
  // downwards. With 8 points that makes 16 corners, 22.5 degrees apart.
  std::vector<Point> tips;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = M_PI * i / points - M_PI / 2, r = i % 2 ? inner : outer;
    tips.push_back({x + r * std::cos(a), y + r * std::sin(a)});
  }
  c.polygon(tips, fill, kInk, rim);
}

}  // namespace

void cloud(Canvas& c, double x, double y, double scale) {
  // The drawing below uses coordinates about (x, y). The object needs its name: an unnamed
  // temporary would be destroyed at the end of this line, before anything is drawn.
  Placed f(c, x, y, scale);
  const Point puffs[] = {{-26, 4}, {-8, -8}, {12, -10}, {28, 2}, {0, 8}};
  const double radii[] = {14, 18, 16, 13, 14};
  // All the ink discs go down before any white one, so the white merges the puffs and ink is left
  // only around the common silhouette.
  for (int i = 0; i < 5; ++i) c.circle(puffs[i].x, puffs[i].y, radii[i] + kRim, kInk);
  for (int i = 0; i < 5; ++i) c.circle(puffs[i].x, puffs[i].y, radii[i], kWhite);
}

void sun(Canvas& c, double x, double y, double radius, bool face) {
  // The rays go first and the disc covers their middle. Their inner corners lie at 1.1 radii, so
  // some orange shows all round it.
  star(c, x, y, radius * 1.55, radius * 1.1, 14, kOrange, 2);
  c.ellipse(x, y, radius, radius, kYellow, kInk, 2.4);
  if (!face) return;
  const double r = radius;
  c.roundedBox(x - r * 0.62, y - r * 0.32, r * 0.52, r * 0.3, r * 0.1, kInk);  // sunglasses
  c.roundedBox(x + r * 0.1, y - r * 0.32, r * 0.52, r * 0.3, r * 0.1, kInk);
  // The lenses end at 0.1 radii on either side of the centre, so this bridge, reaching 0.12,
  // overlaps both.
  c.line(x - r * 0.12, y - r * 0.24, x + r * 0.12, y - r * 0.24, kInk, 2.4);
  c.arc(x, y + r * 0.05, r * 0.45, 25, 155, kInk, 3);
}

void palmIsland(Canvas& c, double x, double waterY, double scale) {
  Placed f(c, x, waterY, scale);
  std::vector<Point> mound;
  for (int i = 0; i <= 24; ++i) {
    const double a = M_PI * i / 24;
    // Half an ellipse from (-70, 0) over (0, -20) to (70, 0); closing the polygon gives the flat
    // waterline.
    mound.push_back({-70 * std::cos(a), -20 * std::sin(a)});
  }
  c.polygon(mound, kSand, kInk, kRim);
  limb(c, {{-6, -16}, {0, -50}, {12, -84}}, kWood, 7);
  for (double deg : {-160.0, -120.0, -70.0, -25.0, 10.0}) {
    // Each frond is the same leaf, laid along the x axis and turned about the crown at the trunk's
    // top.
    c.pushTransform(12, -86, deg);
    blob(c, 20, 0, 22, 6, kLeaf, 2);
    c.popTransform();
  }
  blob(c, 8, -80, 4, 4, kWoodDark, 1.4);
  blob(c, 16, -79, 4, 4, kWoodDark, 1.4);
}

void parasol(Canvas& c, double x, double groundY, double scale, const Colour& stripe) {
  Placed f(c, x, groundY, scale);
  limb(c, {{0, 0}, {4, -82}}, kWhite, 3, 1.4);
  constexpr int kSegments = 6;
  for (int s = 0; s < kSegments; ++s) {
    std::vector<Point> wedge{{4, -82}};
    for (int i = 0; i <= 6; ++i) {
      // The dome's half turn is cut into 36 steps, 6 a wedge. A wedge's last point equals the next
      // one's first, so neighbours meet without a gap.
      const double a = M_PI * (s * 6 + i) / (kSegments * 6);
      wedge.push_back({4 - 52 * std::cos(a), -82 - 28 * std::sin(a) + 6});
    }
    c.polygon(wedge, s % 2 ? kWhite : stripe, kInk, 2);
  }
}

void towel(Canvas& c, double x, double y, double w, double h, const Colour& stripe) {
  const double lean = h * 0.5;  // seen from the side: a flattened parallelogram
  const Point cloth[] = {{x, y + h}, {x + lean, y}, {x + w + lean, y}, {x + w, y + h}};
  c.polygon(cloth, kWhite, kInk, 2);
  for (double t : {0.2, 0.5, 0.8}) {
    const double sx = x + w * t;
    // The bands take the cloth's own lean, so they stay parallel to its sides; the last ends at
    // 0.9 of the width.
    const Point band[] = {{sx, y + h}, {sx + lean, y}, {sx + lean + w * 0.1, y}, {sx + w * 0.1, y + h}};
    c.polygon(band, stripe);
  }
}

void musicNote(Canvas& c, double x, double y, double scale, double degrees) {
  Placed f(c, x, y, scale, false, degrees);
  // This extra tilt is for the head alone and is undone before the stem is drawn.
  c.pushTransform(0, 0, -20);
  c.ellipse(0, 0, 8, 5.5, kInk);
  c.popTransform();
  c.line(6.5, -2, 6.5, -32, kInk, 2.6);
  c.line(6.5, -32, 16, -22, kInk, 3.4);
}

void stretcher(Canvas& c, double x, double floorY, double scale) {
  Placed f(c, x, floorY, scale);
  c.line(-40, -8, -40, -34, kMetalDark, 3);
  c.line(40, -8, 40, -34, kMetalDark, 3);
  blob(c, -40, -6, 5, 5, kInk, 1);
  blob(c, 40, -6, 5, 5, kInk, 1);
  // Drawn after the legs, so that the bed, from -42 to -32, hides their upper ends at -34.
  c.roundedBox(-52, -42, 104, 10, 4, kWhite, kInk, 2);
  blob(c, 4, -46, 30, 8, kTile, 2);  // the patient under the sheet
  blob(c, -40, -50, 9, 8, kSkin, 2);
}

void bin(Canvas& c, double x, double groundY, double scale) {
  Placed f(c, x, groundY, scale);
  shape(c, {{-18, -48}, {18, -48}, {15, 0}, {-15, 0}}, kBinGrey);
  // The factor 0.85 makes the ribs close in downwards, about as the sides do from 18 to 15.
  for (double bx : {-7.0, 0.0, 7.0}) c.line(bx, -42, bx * 0.85, -6, kInk, 1.6);
  c.roundedBox(-21, -54, 42, 8, 3, kBinGrey, kInk, 2);
  c.roundedBox(-5, -58, 10, 5, 2, kInk);
}

void poster(Canvas& c, double x, double y, double w, double h, const Colour& band, double degrees) {
  // (x, y) is the poster's centre, and it turns about that point.
  c.pushTransform(x, y, degrees);
  c.rect(-w / 2, -h / 2, w, h, kPaper);
  c.rect(-w / 2, -h / 2, w, h * 0.3, band);
  for (int i = 0; i < 3; ++i) c.rect(-w * 0.35, -h * 0.05 + i * h * 0.16, w * 0.7, h * 0.06, kShadow);
  // The outline comes after the band, which would otherwise paint over its upper part.
  c.outline(-w / 2, -h / 2, w, h, kInk, 2);
  c.popTransform();
}

void coin(Canvas& c, double x, double y, double radius) {
  // The rim grows with the coin but keeps a minimum: radius 12 gives about 1.7, and below 10.5 it
  // stays at 1.5.
  c.ellipse(x, y, radius, radius, kYellow, kInk, std::max(1.5, radius / 7));
  c.ellipse(x, y, radius * 0.66, radius * 0.66, kYellow, kOrange, std::max(1.0, radius / 9));
  c.rect(x - radius * 0.08, y - radius * 0.4, radius * 0.16, radius * 0.8, kOrange);
}

void clockFace(Canvas& c, double x, double y, double radius) {
  c.ellipse(x, y, radius, radius, kWhite, kInk, std::max(2.0, radius / 8));
  for (int h = 0; h < 12; ++h) {
    // Hour marks stand 30 degrees apart.
    const double a = M_PI * h / 6;
    c.line(x + radius * 0.72 * std::cos(a), y + radius * 0.72 * std::sin(a), x + radius * 0.84 * std::cos(a),
           y + radius * 0.84 * std::sin(a), kInk, 2);
  }
  c.line(x, y, x, y - radius * 0.6, kInk, 3);
  c.line(x, y, x + radius * 0.42, y + radius * 0.1, kRed, 3);
}

void padlock(Canvas& c, double x, double y, double scale) {
  Placed f(c, x, y, scale);
  // The shackle is a 16 wide ink stroke under a 10 wide metal one, which leaves 3 of ink on each
  // side. Both ink legs precede the metal legs.
  c.arc(0, -16, 25, 180, 360, kInk, 16);
  c.arc(0, -16, 25, 180, 360, kMetal, 10);
  c.line(-25, -16, -25, 0, kInk, 16);
  c.line(25, -16, 25, 0, kInk, 16);
  c.line(-25, -16, -25, 2, kMetal, 10);
  c.line(25, -16, 25, 2, kMetal, 10);
  // The body starts at -6 and is drawn over the shackle, hiding the ends of its legs at 0 and 2.
  c.roundedBox(-40, -6, 80, 66, 10, kYellow, kInk, 4);
  c.rect(-34, 2, 68, 5, kOrange);
  c.circle(0, 22, 8, kInk);
  shape(c, {{-4, 24}, {4, 24}, {6, 44}, {-6, 44}}, kInk, 0);
}

void thumbUp(Canvas& c, double x, double y, double scale) {
  Placed f(c, x, y, scale);
  shape(c, {{-4, -6}, {2, -30}, {12, -30}, {12, -6}}, kWhite, 2.4);
  // The fist starts at -8 and covers the thumb's lower edge at -6, so the two join.
  c.roundedBox(-10, -8, 34, 36, 7, kWhite, kInk, 2.4);
  for (double fy : {1.0, 10.0, 19.0}) c.line(8, fy, 22, fy, kInk, 1.8);
  c.roundedBox(-26, -6, 14, 36, 3, kWhite, kInk, 2.4);  // the cuff
}

void reeds(Canvas& c, double x, double groundY, double scale) {
  Placed f(c, x, groundY, scale);
  const double tips[][2] = {{-14, -52}, {-6, -70}, {4, -60}, {14, -76}, {22, -48}};
  for (const auto& t : tips) {
    // Each root lies at 0.3 of its tip's x, so the stems fan out: the tip at 22 grows from 6.6.
    c.line(t[0] * 0.3, 0, t[0], t[1], kGrassDark, 3);
    blob(c, t[0], t[1] - 6, 3.5, 8, kWoodDark, 1.4);
  }
}

void shotgunBurst(Canvas& c, double x, double y, double scale) {
  // The scale multiplies the radii only, so the rim stays 1.6 at every size. Both stars have 8
  // points and start straight up, so their tips line up.
  star(c, x, y, 14 * scale, 6 * scale, 8, kYellow, 1.6);
  star(c, x, y, 7 * scale, 3 * scale, 8, kOrange, 0);
}

}  // namespace tools::art
