// The scenery: the prison wall and its barred windows, trees, hedges, weeds and grass, stones and
// rocks, the tree stump, the manhole and the drain, the posts of the courses, the launch's bank of
// earth, islands and palms, and the water of the waterside.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/SheetArt.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

const Colour kStoneWall = art::kBrick;
const Colour kMortar = art::kBrickLine;
const Colour kBark = art::kWood;
const Colour kIron = Colour::rgb(70, 76, 86);
const Colour kDarkHole = Colour::rgb(40, 40, 48);

// --- the prison wall -----------------------------------------------------------------------------------

// Wall sections are chained in any order, each one's left 64 px over the previous one's right 64 px, so
// within 64 px of either end the picture depends only on the distance from that end: both ends draw the
// same strip there. The stones between the two strips take lengths that fit the section.
constexpr double kOverlap = 64, kCoping = 28, kCourse = 29, kWire = 12;

/// The joints of one course across a strip 64 px wide, from its own left edge.
constexpr double kStripJoints[2][2] = {{14, 46}, {30, 62}};

/// One stone of a course, shaded along its foot, with the joint on its left unless it runs on from
/// the stone before.
void stoneBlock(Canvas& c, const Pen& pen, double x, double y, double w, double h, bool joint = true) {
  if (w < 3) return;
  c.rect(x, y, w, h, pen.paint(kStoneWall));
  c.rect(x, y + h - 6, w, 6, pen.paint(shaded(kStoneWall, 0.86)));
  if (joint) c.rect(x, y, 2, h, pen.paint(kMortar));
}

void paintWall(FrameArt& a) {
  Canvas& c = a.c;
  const Pen pen = a.pen();
  const Colour iron = pen.paint(kIron), ink = pen.ink(pen.paint(kStoneWall));
  const double w = a.w(), h = a.h();
  const double middle = w - 2 * kOverlap;
  // The wire on top: a stake on every strip's edges, so that whatever lies past a strip never shows
  // through to it (not even in the colour the clear pixels are written in), three coils between two
  // stakes, and as many coils as fit between the strips.
  auto coil = [&](double x) {
    c.arc(x, kWire / 2 + 1, kWire / 2, 0, 360, ink, 2);
    c.line(x - 3, 1, x + 3, kWire, iron, 1.5);
  };
  c.rect(0, kWire / 2, w, 2, iron);
  for (double u = 16; u < kOverlap; u += 16) {
    coil(u);
    coil(w - kOverlap + u);
  }
  const int coils = std::max(1, static_cast<int>(std::lround((middle - 16) / 16)));
  for (int i = 0; i < coils; ++i) coil(kOverlap + 8 + (i + 0.5) * (middle - 16) / coils);
  for (double x : {0.0, kOverlap, w - kOverlap, w}) {
    c.rect(x - 4, 0, 8, kWire + 2, iron);
    c.rect(x - 4, 0, 8, 2, ink);
  }
  // The coping along the top.
  c.rect(0, kWire + 2, w, kCoping - kWire - 2, pen.paint(shaded(kStoneWall, 0.8)));
  c.rect(0, kWire + 2, w, 3, ink);
  c.rect(0, kCoping, w, 3, ink);
  // The courses of stones.
  int course = 0;
  for (double y = kCoping + 3; y < h - 4; y += kCourse, ++course) {
    const double ch = std::min(kCourse, h - 4 - y);
    c.rect(0, y, w, ch,
           pen.paint(kStoneWall));  // under the stones, so no seam between them lets the ground through
    const auto& joints = kStripJoints[course % 2];
    // Left strip and right strip: the same stones at the same distance from their edge.
    for (double origin : {0.0, w - kOverlap}) {
      double from = 0;
      for (double j : joints) {
        stoneBlock(c, pen, origin + from, y, j - from, ch);
        from = j;
      }
      stoneBlock(c, pen, origin + from, y, kOverlap - from, ch);
    }
    // Between the strips: stones about 48 wide, the first joint at the strip's end. The last stone of
    // the left strip runs on into the middle, so the joint there is hidden.
    const int stones = std::max(1, static_cast<int>(std::lround(middle / 48)));
    const double len = middle / stones;
    for (int i = 0; i < stones; ++i) stoneBlock(c, pen, kOverlap + i * len, y, len, ch, i > 0);
    c.rect(0, y - 1, w, 2, pen.paint(kMortar));
  }
  c.rect(0, h - 4, w, 4, ink);
}

/// A barred window of the prison: a stone frame, a dark cell behind iron bars. The second shows a
/// prisoner's hands gripping the bars, the third a bar bent open.
void paintCellWindow(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  const Pen line = a.pen();
  const Colour frame = line.paint(shaded(kStoneWall, 0.8)), hole = line.paint(kDarkHole);
  c.roundedBox(4, 4, w - 8, h - 8, 6, frame, line.ink(frame), line.width);
  c.roundedBox(22, 22, w - 44, h - 44, 4, hole, line.ink(frame), line.width);
  c.rect(14, h - 24, w - 28, 12, line.paint(kStoneWall));
  c.outline(14, h - 24, w - 28, 12, line.ink(frame), 2);
  const int bars = static_cast<int>((w - 44) / 26);
  for (int i = 1; i <= bars; ++i) {
    const double x = 22 + i * (w - 44) / (bars + 1);
    if (a.step == 2 && i == bars / 2 + 1) {
      const Point bent[] = {{x, 22}, {x + 14, h / 2 - 10}, {x + 16, h / 2 + 10}, {x, h - 22}};
      limb(c, Xf{}, bent, 6, kIron, line * 0.7);
      continue;
    }
    const Point bar[] = {{x, 22}, {x, h - 22}};
    limb(c, Xf{}, bar, 6, kIron, line * 0.7);
  }
  c.rect(22, h / 2 - 4, w - 44, 7, line.paint(kIron));
  c.outline(22, h / 2 - 4, w - 44, 7, line.ink(frame), 2);
  if (a.step == 1) {
    // Eyes in the dark, and two hands on the bars.
    for (double ex : {w / 2 - 12, w / 2 + 8}) eye(c, Xf{}, ex, h / 2 - 26, 5, 0.6, 0.2, Pen{2, line.role});
    for (double hx : {w / 2 - 32, w / 2 + 30}) oval(c, Xf{}, hx, h / 2 + 2, 8, 7, art::kSkin, line);
  }
}

// --- trees, hedges, grass -------------------------------------------------------------------------------

/// A leafy crown: a ring of bumps about the origin, shaded underneath.
void crown(Canvas& c, const Xf& at, double rx, double ry, int bumps, const Colour& leaf, const Pen& line) {
  std::vector<Point> pts;
  for (int i = 0; i < bumps * 2; ++i) {
    const double ang = M_PI * i / bumps;
    const double r = i % 2 ? 0.84 : 1.0;
    pts.push_back({rx * r * std::cos(ang), ry * r * std::sin(ang)});
  }
  toned(c, at, smoothLoop(pts, 5), toneOf(leaf),
        std::vector<Point>{{-rx * 2, ry * 0.3}, {rx * 2, ry * 0.1}, {rx * 2, ry * 2}, {-rx * 2, ry * 2}},
        line);
}

void trunk(Canvas& c, double x, double top, double bottom, double width, const Pen& line) {
  poly(c, Xf{},
       {{x - width / 2, bottom},
        {x - width * 0.35, top},
        {x + width * 0.35, top},
        {x + width / 2, bottom},
        {x + width * 0.8, bottom},
        {x - width * 0.8, bottom}},
       kBark, line);
  c.rect(x + width * 0.08, top + 10, width * 0.2, bottom - top - 14, line.paint(shaded(kBark)));
}

/// Three trees of the prison yard: a broad oak, a tall poplar and a round apple tree.
void paintTree(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  const Pen line = a.pen();
  switch (a.step) {
    case 0:
      trunk(c, w / 2, h * 0.45, h - 2, 30, line);
      crown(c, Xf{w / 2, h * 0.36, 1}, w / 2 - 6, h * 0.33, 9, art::kLeaf, line);
      crown(c, Xf{w / 2 + 30, h * 0.3, 1}, w * 0.22, h * 0.16, 6, mix(art::kLeaf, art::kGrass, 0.5), line);
      break;
    case 1:
      trunk(c, w / 2, h * 0.6, h - 2, 22, line);
      crown(c, Xf{w / 2, h * 0.4, 1}, w / 2 - 10, h * 0.38, 8, art::kGrassDark, line);
      break;
    default:
      trunk(c, w / 2, h * 0.5, h - 2, 26, line);
      crown(c, Xf{w / 2, h * 0.38, 1}, w / 2 - 6, h * 0.34, 10, art::kLeaf, line);
      for (int i = 0; i < 6; ++i) {
        const double ax = w / 2 + (i - 2.5) * 22, ay = h * 0.34 + ((i * 37) % 50) - 20;
        oval(c, Xf{}, ax, ay, 6, 6, art::kFlower, Pen{2, line.role});
      }
      break;
  }
}

/// A trimmed hedge, `bumps` of leafy tops along its length, on the box's floor.
void hedge(FrameArt& a, int bumps) {
  const Pen pen = a.pen();
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double x0 = k.x + 4, x1 = k.x + k.width - 4, top = k.y + 10, bottom = a.h();
  std::vector<Point> pts{{x0, bottom}};
  for (int i = 0; i <= bumps * 2; ++i) {
    const double x = x0 + (x1 - x0) * i / (bumps * 2);
    const double y = top + (i % 2 ? 8 : 0) + ((i * 7) % 5);
    pts.push_back({x, y});
  }
  pts.push_back({x1, bottom});
  const std::vector<Point> outline = smoothLoop(pts, 4);
  toned(a.c, Xf{}, outline, toneOf(art::kLeaf),
        std::vector<Point>{{0, bottom - (bottom - top) * 0.35},
                           {a.w(), bottom - (bottom - top) * 0.45},
                           {a.w(), bottom + 4},
                           {0, bottom + 4}},
        pen);
  for (int i = 0; i < bumps * 3; ++i) {
    const double x = x0 + 12 + (x1 - x0 - 24) * ((i * 37) % 100) / 100.0;
    const double y = top + 14 + (bottom - top - 24) * ((i * 53) % 100) / 100.0;
    a.c.arc(x, y, 5, 200, 340, pen.paint(shaded(art::kLeaf, 0.7)), 2);
  }
}

void paintHedge(FrameArt& a) {
  hedge(a, std::max(2, static_cast<int>(a.w() / 40)));
}

/// A weed of the path: a few broad blades and a flower or a seed head.
void paintWeed(FrameArt& a) {
  const bool flowered = a.name.find('1') != std::string_view::npos;
  const double w = a.w(), h = a.h();
  grassTuft(a.c, Xf{w / 2, h, 1}, w - 10, h - 8, flowered ? 5 : 4, 0, a.pen());
  if (flowered) oval(a.c, Xf{}, w / 2 + 6, 8, 5, 5, art::kYellow, penFor(a.role, kThinLine));
}

/// A low tuft of grass along the yard.
void paintLowGrass(FrameArt& a) {
  grassTuft(a.c, Xf{a.w() / 2, a.h(), 1}, a.w() - 4, a.h() - 2, 3 + static_cast<int>(a.w() / 18), 0, a.pen());
}

/// The launch scene's weeds, swaying over six frames played forward and back: a broad-leafed weed and
/// a bulrush.
void paintSwayingWeed(FrameArt& a) {
  const double sway = -1 + 2 * a.once();
  const bool bulrush = a.name.starts_with("hierbajo2");
  if (!bulrush) {
    grassTuft(a.c, Xf{a.w() / 2, a.h(), 1}, a.w() - 14, a.h() - 10, 5, sway * 10, a.line());
    return;
  }
  // The bulrush stands in the lake: a pool of its water round its foot, a ripple on it.
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double foot = a.h() - 6;
  a.c.ellipse(a.w() / 2, foot, k.width / 2.0 - 2, 5.5, art::hazed(art::kWater, 0.45));
  a.c.arc(a.w() / 2 + 4, foot - 2, k.width / 2.0 - 12, 20, 160, art::hazed(art::kFoam, 0.2), 1.5);
  for (int i = -1; i <= 1; ++i) {
    const double tipX = a.w() / 2 + i * 12 + sway * 12 * (1 + i * 0.2), tipY = 12 + std::abs(i) * 10;
    const Point stalk[] = {{a.w() / 2 + i * 5, a.h()}, {tipX, tipY + 20}};
    limb(a.c, Xf{}, stalk, 3, art::kGrassDark, kThinLine);
    oval(a.c, Xf{}, tipX, tipY + 10, 4.5, 11, art::kWoodDark, kThinLine, sway * 10);
  }
  grassTuft(a.c, Xf{a.w() / 2, a.h(), 1}, a.w() - 24, a.h() * 0.45, 4, sway * 6, a.line());
}

/// The hunt's weeds along the pond, five of them.
void paintBackgroundGrass(FrameArt& a) {
  grassTuft(a.c, Xf{a.w() / 2, a.h(), 1}, a.w() - 8, a.h() - 6 - a.step * 4, 5 + a.step, (a.step - 2) * 4,
            a.line());
}

// --- stones, rocks, stumps ------------------------------------------------------------------------------

/// A rounded boulder standing on `floor`, shaded underneath, with a crack.
void boulder(Canvas& c, double cx, double floor, double rx, double ry, const Colour& stone, const Pen& line,
             int seed) {
  std::vector<Point> pts;
  art::Dice dice(static_cast<std::uint32_t>(seed) * 131u + 7u);
  for (int i = 0; i < 9; ++i) {
    const double ang = M_PI + M_PI * i / 8;
    const double r = dice.between(0.86, 1.0);
    pts.push_back({cx + rx * r * std::cos(ang), floor + ry * r * std::sin(ang) * (i == 0 || i == 8 ? 0 : 1)});
  }
  toned(c, Xf{}, smoothLoop(pts, 5), toneOf(stone),
        std::vector<Point>{{cx - rx * 2, floor - ry * 0.35},
                           {cx + rx * 2, floor - ry * 0.5},
                           {cx + rx * 2, floor + 2},
                           {cx - rx * 2, floor + 2}},
        line);
  stroke(c, Xf{},
         {{cx - rx * 0.2, floor - ry * 0.8},
          {cx - rx * 0.05, floor - ry * 0.55},
          {cx - rx * 0.25, floor - ry * 0.35}},
         2, line.paint(shaded(stone, 0.6)));
}

/// A bank of weathered stones along the quay, three kinds of heap: sandy, low and mossy on top, in the
/// lane's light line, so that nobody takes them for the prison's grey rock that has to be jumped.
void paintStones(FrameArt& a) {
  const Pen pen = a.pen();
  const double w = a.w(), h = a.h();
  const int n = std::max(2, static_cast<int>(w / 90));
  art::Dice dice(static_cast<std::uint32_t>(a.step + 3));
  const double left = a.frame.spriteColorRect.x, right = left + a.frame.spriteColorRect.width;
  const Colour sandy = mix(art::kStone, art::kSand, 0.45), mossy = mix(art::kStoneDark, art::kGrass, 0.25);
  for (int i = 0; i < n; ++i) {
    const double rx = dice.between(34, 48), ry = dice.between(h * 0.45, h * 0.75);
    const double cx = std::clamp(left + rx + (right - left - 2 * rx) * i / (n - 1.0) + dice.between(-8, 8),
                                 left + rx + 4, right - rx - 4);
    boulder(a.c, cx, h, rx, ry, i % 2 ? sandy : mossy, pen, a.step * 10 + i);
    // Moss along its top.
    for (int k = -1; k <= 1; ++k)
      spot(a.c, Xf{}, cx + k * rx * 0.4, h - ry * (0.92 - 0.08 * std::abs(k)), rx * 0.22, ry * 0.1,
           pen.paint(art::kGrass));
  }
}

void paintRock(FrameArt& a) {
  boulder(a.c, a.w() / 2, a.h() - 1, a.w() / 2 - 10, a.h() - 8, art::kStone, a.line(), 5);
}

/// A tree stump with its roots, an axe left in it: it stands where its hitbox is.
void paintStump(FrameArt& a) {
  Canvas& c = a.c;
  const double line = a.line(), h = a.h();
  const double cx = 55 + 61, top = 16;
  poly(c, Xf{},
       {{cx - 80, h},
        {cx - 60, h - 14},
        {cx - 52, top + 30},
        {cx + 52, top + 30},
        {cx + 60, h - 14},
        {cx + 84, h}},
       kBark, line);
  c.rect(cx + 20, top + 36, 14, h - top - 52, shaded(kBark));
  oval(c, Xf{}, cx, top + 30, 53, 16, art::kWallTint, line);
  for (double r : {38.0, 24.0, 10.0}) c.arc(cx, top + 30, r, 0, 360, shaded(art::kWallTint, 0.8), 2);
  // The axe, its blade in the wood.
  const Point handle[] = {{cx + 16, top + 26}, {cx + 70, top - 4}};
  limb(c, Xf{}, handle, 6, art::kWood, line);
  poly(c, Xf{}, {{cx + 4, top + 16}, {cx + 22, top + 10}, {cx + 24, top + 34}, {cx + 10, top + 36}},
       art::kMetal, line);
}

// --- holes and pipes ------------------------------------------------------------------------------------

/// The open manhole: in front, its near rim with the iron lid leaning on it; behind, its far rim round
/// the dark hole.
void paintManholeFront(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  std::vector<Point> rim;
  for (int i = 0; i <= 20; ++i) {
    const double ang = M_PI * i / 20;
    rim.push_back({w / 2 + (w / 2 - 20) * std::cos(ang), h - 40 + 28 * std::sin(ang)});
  }
  for (int i = 20; i >= 0; --i) {
    const double ang = M_PI * i / 20;
    rim.push_back({w / 2 + (w / 2 - 40) * std::cos(ang), h - 42 + 16 * std::sin(ang)});
  }
  poly(c, Xf{}, rim, art::kStoneDark, line);
  // The lid, on its edge.
  oval(c, Xf{}, w - 56, h - 64, 22, 56, kIron, line, 8);
  for (int i = -2; i <= 2; ++i) c.line(w - 60 + i * 7, h - 104, w - 52 + i * 7, h - 24, art::kMetalDark, 2);
}

void paintManholeBack(FrameArt& a) {
  const double w = a.w(), h = a.h();
  oval(a.c, Xf{}, w / 2, h / 2 + 2, w / 2 - 12, h / 2 - 4, art::kStoneDark, a.line());
  oval(a.c, Xf{}, w / 2, h / 2 + 6, w / 2 - 26, h / 2 - 10, kDarkHole, 0);
}

/// The drain: a big pipe out of the bank, its grate rusty, a trickle running out.
void paintDrain(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  c.roundedBox(10, 20, w - 20, h - 60, 20, art::kStoneDark, kInk, line);
  c.ellipse(w / 2, h / 2 - 10, w / 2 - 40, h / 2 - 50, art::kMetal, kInk, line);
  c.ellipse(w / 2, h / 2 - 10, w / 2 - 56, h / 2 - 66, kDarkHole, kInk, line);
  for (double x = w / 2 - 40; x <= w / 2 + 40; x += 16) c.line(x, h / 2 - 50, x, h / 2 + 30, kIron, 4);
  poly(c, Xf{},
       {{w / 2 - 14, h / 2 + 36}, {w / 2 + 14, h / 2 + 36}, {w / 2 + 30, h - 4}, {w / 2 - 30, h - 4}},
       art::kWater, line);
}

// --- posts, ground, islands ------------------------------------------------------------------------------

/// The post of the starts, checkpoints and finishes: a striped pole with a chequered flag, standing
/// on a block.
void paintPost(FrameArt& a) {
  Canvas& c = a.c;
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double line = a.line(), h = a.h();
  const double x = a.w() / 2 - 30, top = k.y + 6;
  for (double y = top; y < h; y += 40) {
    const bool red = static_cast<int>((y - top) / 40) % 2 == 0;
    c.rect(x - 11, y, 22, std::min(40.0, h - y), red ? art::kRed : art::kWhite);
  }
  c.outline(x - 11, top, 22, h - top + 4, kInk, line);
  c.ellipse(x, top, 14, 8, art::kYellow, kInk, line);
  // The flag, two rows of squares, waving.
  const double fx = x + 11, fy = top + 14, fw = k.x + k.width - fx - 4, fh = 84;
  const int cols = 5, rows = 3;
  for (int i = 0; i < cols; ++i)
    for (int j = 0; j < rows; ++j) {
      const double x0 = fx + fw * i / cols, x1 = fx + fw * (i + 1) / cols;
      const double d0 = 6 * std::sin(i * 1.3), d1 = 6 * std::sin((i + 1) * 1.3);
      const double y0 = fy + fh * j / rows, y1 = fy + fh * (j + 1) / rows;
      patch(c, Xf{}, {{x0, y0 + d0}, {x1, y0 + d1}, {x1, y1 + d1}, {x0, y1 + d0}},
            (i + j) % 2 ? art::kWhite : art::kInk);
    }
  std::vector<Point> edge{{fx, fy}};
  for (int i = 1; i <= cols; ++i) edge.push_back({fx + fw * i / cols, fy + 6 * std::sin(i * 1.3)});
  for (int i = cols; i >= 0; --i) edge.push_back({fx + fw * i / cols, fy + fh + 6 * std::sin(i * 1.3)});
  c.line(edge, kInk, line);
  c.line(fx, fy, fx, fy + fh, kInk, line);
}

/// The bank of earth the rocket stands on by the lake (the scene tilts it): grass on top, earth and
/// stones below.
void paintLaunchGround(FrameArt& a) {
  Canvas& c = a.c;
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double x0 = k.x, x1 = k.x + k.width, top = k.y + 12, bottom = a.h();
  std::vector<Point> bank{{x0, bottom}};
  for (int i = 0; i <= 12; ++i)
    bank.push_back({x0 + (x1 - x0) * i / 12.0, top + 6 * std::sin(i * 1.1) + (i == 0 || i == 12 ? 20 : 0)});
  bank.push_back({x1, bottom});
  toned(c, Xf{}, smoothLoop(bank, 4), toneOf(art::kWood),
        std::vector<Point>{{x0, bottom - 50}, {x1, bottom - 60}, {x1, bottom}, {x0, bottom}}, a.line());
  std::vector<Point> turf{{x0 + 4, top + 24}};
  for (int i = 0; i <= 12; ++i) turf.push_back({x0 + (x1 - x0) * i / 12.0, top + 6 * std::sin(i * 1.1) - 2});
  turf.push_back({x1 - 4, top + 24});
  poly(c, Xf{}, smoothLoop(turf, 4), art::kGrass, a.line());
  for (int i = 0; i < 8; ++i) {
    const double sx = x0 + 40 + i * (x1 - x0 - 80) / 7, sy = top + 50 + ((i * 29) % 50);
    oval(c, Xf{}, sx, sy, 9, 6, art::kStone, 2);
  }
}

/// Sandy islands of the helicopter flight: a small one whole, and a long one in three pieces that
/// chain, each with the sea lapping round it.
void island(Canvas& c, double x0, double x1, double top, double bottom, bool leftEnd, bool rightEnd,
            double line) {
  std::vector<Point> pts{{x0, bottom}};
  if (leftEnd)
    pts.push_back({x0 + 20, top + 10});
  else
    pts.push_back({x0, top + 6});
  pts.push_back({(x0 + x1) / 2, top});
  if (rightEnd)
    pts.push_back({x1 - 20, top + 10});
  else
    pts.push_back({x1, top + 6});
  pts.push_back({x1, bottom});
  toned(c, Xf{}, pts, toneOf(art::kSand),
        std::vector<Point>{{x0, bottom - 12}, {x1, bottom - 12}, {x1, bottom}, {x0, bottom}}, line);
  c.rect(x0, bottom - 6, x1 - x0, 6, art::kWater);
  c.line(x0, bottom - 6, x1, bottom - 6, art::kFoam, 2);
}

void paintIsland(FrameArt& a) {
  const double w = a.w(), h = a.h();
  const std::string_view n = a.name;
  const bool left = n == "isla21.png", right = n == "isla23.png", small = n == "isla1.png";
  island(a.c, 2, w - 2, 6, small ? 48 : h, small || left, small || right, a.line());
}

void paintPalm(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  const Point trunkPts[] = {{w / 2 - 4, h - 2}, {w / 2 + 2, h * 0.5}, {w / 2 + 8, 26}};
  limb(c, Xf{}, trunkPts, 9, kBark, line);
  for (double deg : {-150.0, -110.0, -60.0, -20.0, 20.0}) {
    const Xf leaf = Xf{w / 2 + 8, 24, 1}.at(0, 0, deg);
    poly(c, leaf, {{0, 0}, {w * 0.25, -7}, {w * 0.48, 2}, {w * 0.25, 3}}, art::kLeaf, line);
  }
  c.ellipse(w / 2 + 5, 28, 4, 4, art::kWoodDark, kInk, 2);
  c.ellipse(w / 2 + 12, 29, 4, 4, art::kWoodDark, kInk, 2);
}

/// The hunt's islet in the pond, with reeds.
void paintIslet(FrameArt& a) {
  island(a.c, 4, a.w() - 4, 30, a.h(), true, true, a.line());
  for (int i = 0; i < 5; ++i) grassTuft(a.c, Xf{50.0 + i * 55, 44, 1}, 30, 26, 3, 0, kThinLine);
}

// --- water ---------------------------------------------------------------------------------------------

/// Water from a wavy surface (points from left to right) down to `bottom`, foam along the surface.
void waterUnder(Canvas& c, const std::vector<Point>& surface, double bottom, double foam) {
  std::vector<Point> body = surface;
  body.push_back({surface.back().x, bottom});
  body.push_back({surface.front().x, bottom});
  poly(c, Xf{}, body, art::kWater, Pen{0});
  c.line(surface, art::kFoam, foam);
}

/// The water round an octopus: a crest of the lake heaving over three frames, foam on its top, the
/// lake's own blue below so that it melts into the water behind.
void paintOctopusWater(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  const double x0 = k.x, x1 = k.x + k.width, h = a.h();
  const double t = a.loop();
  std::vector<Point> top;
  for (int i = 0; i <= 20; ++i) {
    const double u = i / 20.0;
    const double swell = std::sin(M_PI * u);  // high in the middle, down to the lake at both ends
    top.push_back({x0 + (x1 - x0) * u,
                   h - 8 - (h * 0.5) * std::pow(swell, 0.6) + 10 * std::sin(u * 9 + t * 2 * M_PI) * swell});
  }
  waterUnder(a.c, top, h, 6);
  for (int i = 0; i < 7; ++i) {
    const double u = (i + 0.5 + 0.3 * std::sin(i * 2.1 + t * 2 * M_PI)) / 7;
    const double x = x0 + (x1 - x0) * u,
                 y = h - 14 - (h * 0.35) * std::sin(M_PI * u) * ((i * 37 + a.step * 13) % 10) / 10.0;
    a.c.arc(x, y, 9, 200, 340, art::kFoam, 3);
  }
}

/// The waterside's floating rubbish: two strips of wave crests, a rubber duck and a bottle, each on a
/// swell.
void paintFloating(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h();
  const Pen line = a.pen();
  const std::string_view n = a.name;
  if (n == "scroll02-1.png" || n == "scroll02-2.png") {
    std::vector<Point> crest;
    for (int i = 0; i <= 24; ++i) crest.push_back({w * i / 24.0, h * 0.45 + (h * 0.3) * std::sin(i * 1.2)});
    waterUnder(c, crest, h, 3);
    return;
  }
  if (n == "scroll02-3.png") {  // the rubber duck
    const Xf d{w / 2, h * 0.55, 1};
    oval(c, d, -4, 6, 26, 14, art::kYellow, line);
    oval(c, d, 14, -12, 12, 12, art::kYellow, line);
    poly(c, d, {{22, -12}, {36, -8}, {22, -5}}, art::kOrange, line);
    spot(c, d, 16, -15, 2, 2, line.ink(line.paint(art::kYellow)));
  } else {  // the bottle, bobbing on its side
    const Xf b{w / 2, h * 0.5, 1, -20};
    poly(c, b, {{-16, -7}, {6, -7}, {10, -3}, {16, -3}, {16, 3}, {10, 3}, {6, 7}, {-16, 7}}, art::kLeaf,
         line);
    spot(c, b, -6, -3, 8, 1.6, line.paint(mix(art::kLeaf, art::kWhite, 0.5)));
  }
  std::vector<Point> swell;
  for (int i = 0; i <= 8; ++i) swell.push_back({w * i / 8.0, h - 8 + 3 * std::sin(i * 1.6)});
  waterUnder(c, swell, h, 2.5);
}

/// Sand: the beach's ground strip, little heaps and dunes.
void paintSand(FrameArt& a) {
  const double w = a.w(), h = a.h();
  std::vector<Point> top{{0, h}};
  for (int i = 0; i <= 10; ++i) top.push_back({w * i / 10.0, h * 0.3 + h * 0.2 * std::sin(i * 1.4 + a.step)});
  top.push_back({w, h});
  toned(a.c, Xf{}, top, toneOf(art::kSand), std::vector<Point>{{0, h * 0.75}, {w, h * 0.7}, {w, h}, {0, h}},
        std::min(a.line(), h / 8));
}

/// A sandcastle, whole and then crumbling.
void paintSandcastle(FrameArt& a) {
  Canvas& c = a.c;
  const double w = a.w(), h = a.h(), line = a.line();
  const bool fallen = a.step == 1;
  const double drop = fallen ? 30 : 0;
  poly(c, Xf{}, {{20, h}, {30, h - 60}, {w - 30, h - 60}, {w - 20, h}}, art::kSand, line);
  for (double tx : {w * 0.28, w * 0.72}) {
    const double d = tx < w / 2 ? drop : 0;
    poly(c, Xf{}, {{tx - 24, h - 58}, {tx - 22, h - 110 + d}, {tx + 22, h - 110 + d}, {tx + 24, h - 58}},
         art::kSand, line);
    for (int i = -1; i <= 1; ++i) c.rect(tx + i * 15 - 5, h - 122 + d, 10, 14, art::kSandDark);
  }
  poly(c, Xf{}, {{w / 2 - 14, h}, {w / 2 - 14, h - 34}, {w / 2 + 14, h - 34}, {w / 2 + 14, h}},
       art::kSandDark, line);
  c.line(w * 0.72, h - 120, w * 0.72, h - 140, kInk, 2);
  poly(c, Xf{}, {{w * 0.72, h - 140}, {w * 0.72 + 18, h - 134}, {w * 0.72, h - 128}}, art::kRed, kThinLine);
}

constexpr SheetPainter kPainters[] = {
    {"sprites_nivel_5_obstaculos_decorativos", "carcel", behindLane<paintWall>},
    {"sprites_nivel_5_obstaculos_decorativos", "ventana_carcel", behindLane<paintCellWindow>},
    {"sprites_nivel_5_obstaculos_decorativos", "arbol", behindLane<paintTree>},
    {"sprites_nivel_5_obstaculos_decorativos", "seto", behindLane<paintHedge>},
    {"sprites_nivel_5_obstaculos_decorativos", "seto1.png", inLane<paintHedge>},
    {"sprites_nivel_5_obstaculos_decorativos", "seto2.png", inLane<paintHedge>},
    {"sprites_nivel_5_obstaculos_decorativos", "hier", inLane<paintLowGrass>},
    {"sprites_nivel_5_obstaculos_decorativos", "hierbajo", inLane<paintWeed>},
    {"sprites_nivel_5_obstaculos_decorativos", "roca.png", paintRock},
    {"sprites_nivel_5_obstaculos_decorativos", "alcantarilla1.png", paintManholeFront},
    {"sprites_nivel_5_obstaculos_decorativos", "alcantarilla2.png", paintManholeBack},
    {"sprites_nivel_5_obstaculos_decorativos", "desague.png", paintDrain},
    {"sprites_nivel_3_obstaculos_decorativos", "seto.png", inLane<paintHedge>},
    {"sprites_nivel_3_obstaculos_decorativos", "hier", inLane<paintLowGrass>},
    {"sprites_nivel_3_obstaculos_decorativos", "hierbajo", inLane<paintWeed>},
    {"sprites_nivel_3_obstaculos_decorativos", "roca.png", paintRock},
    {"sprites_nivel_3_obstaculos_decorativos", "tronco.png", paintStump},
    {"sprites_nivel_1_obstaculos_decorativos", "seto.png", inLane<paintHedge>},
    {"sprites_nivel_1_obstaculos_decorativos", "hierbajo", inLane<paintWeed>},
    {"sprites_nivel_1_suelo", "piedras", inLane<paintStones>},
    {"sprites_separador", "sprites_separador.png", paintPost},
    {"sprites_obstaculos", "check.jpg", paintPost},
    {"sprites_nivel_6_bruvelo", "suelo.png", paintLaunchGround},
    {"sprites_nivel_6_cohete", "hierbajo1", paintSwayingWeed},
    {"sprites_nivel_6_cohete", "hierbajo2", paintSwayingWeed},
    {"sprites_islas", "isla", paintIsland},
    {"sprites_islas", "palmera", paintPalm},
    {"sprites_disparos", "islita.png", paintIslet},
    {"sprites_disparos", "hierbajo_fondo", paintBackgroundGrass},
    {"sprites_agua_pulpo", "aguas", paintOctopusWater},
    {"sprites_agua_basuras", "scroll02", behindLane<paintFloating>},
    {"sprites_arena", "scroll2", paintSand},
    {"sprites_nivel_7_obstaculos_decorativos", " suelo5.png", paintSand},
    {"sprites_nivel_7_obstaculos_decorativos", "arena", paintSand},
    {"sprites_nivel_7_obstaculos_decorativos", "castillo", paintSandcastle},
};

}  // namespace

void grassTuft(Canvas& c, const Xf& at, double w, double h, int blades, double sway, const Pen& line) {
  for (int i = 0; i < blades; ++i) {
    const double k = blades > 1 ? double(i) / (blades - 1) - 0.5 : 0;
    const double baseX = k * w * 0.5;
    const double tipX = k * w + sway, tipY = -h * (1 - std::abs(k) * 0.6);
    const double bw = std::max(3.0, w / (blades * 2.2));
    poly(c, at,
         {{baseX - bw, 0},
          {(baseX + tipX) / 2 - bw * 0.5, tipY / 2},
          {tipX, tipY},
          {(baseX + tipX) / 2 + bw * 0.5, tipY / 2},
          {baseX + bw, 0}},
         i % 2 ? art::kGrass : art::kGrassDark, line);
  }
}

std::span<const SheetPainter> sceneryPainters() {
  return kPainters;
}

}  // namespace tools::sheetart
