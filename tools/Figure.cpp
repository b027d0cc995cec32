#include "tools/Figure.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace tools::figure {

using namespace sheetart;

namespace {

constexpr double kDeg = M_PI / 180;

// The body's measures, in model units.
constexpr double kTorso = 32;     ///< pelvis to neck
constexpr double kShoulder = 27;  ///< pelvis to the shoulder joint
constexpr double kThigh = 22, kShin = 22, kFoot = 11;
constexpr double kBall = 6;  ///< the ball of the foot ahead of the ankle, where the shoe bends
constexpr double kSole = 4;  ///< the sole below the ankle line
constexpr double kUpperArm = 18, kForearm = 17;
constexpr double kHead = 15;  ///< the head's radius
// Full widths across the limb, not radii.
constexpr double kLegWidth = 10.5, kSleeveWidth = 9, kForearmWidth = 6.5;

/// A direction `deg` from the model's down line, + towards the front.
Point down(double deg) {
  // Sine goes to x and cosine to y because y points down: 0 degrees gives (0, 1), straight down,
  // and 90 gives (1, 0), straight ahead.
  return {std::sin(deg * kDeg), std::cos(deg * kDeg)};
}

// With a unit direction as `b`, `k` is the distance travelled from `a`.
Point plus(Point a, Point b, double k = 1) {
  return {a.x + b.x * k, a.y + b.y * k};
}

/// The skeleton in the body's own frame, before the tilt and the stretch.
struct Bones {
  Point neck{0, -kTorso}, shoulder{0, -kShoulder}, head;
  Point nearKnee, nearAnkle, nearToeDir, farKnee, farAnkle, farToeDir;
  double nearToes = 0, farToes = 0;
  Point nearElbow, nearHand, farElbow, farHand;
};

// Chains the angles from the pelvis at the origin: the shin's direction is the swing less the
// bend, so a positive bend carries the ankle backwards. Swing 30 with bend 18 leaves the shin 12
// degrees forward of down.
void leg(const Joint& j, double foot, Point& knee, Point& ankle, Point& toeDir) {
  knee = down(j.swing);
  knee = {knee.x * kThigh, knee.y * kThigh};
  const double shin = j.swing - j.bend;
  ankle = plus(knee, down(shin), kShin);
  // With `foot` at 0 the foot is square to the shin. Adding degrees makes y smaller, which lifts
  // the toes; when shin and foot angles sum to 0 the foot lies level in the body's frame.
  toeDir = {std::cos((shin + foot) * kDeg), -std::sin((shin + foot) * kDeg)};
}

// Works like the leg but adds the bend, so a positive bend brings the hand forward. The shoulder
// is passed in because, unlike the hip, it is not the origin.
void arm(const Joint& j, Point shoulder, Point& elbow, Point& hand) {
  elbow = plus(shoulder, down(j.swing), kUpperArm);
  hand = plus(elbow, down(j.swing + j.bend), kForearm);
}

Bones bones(const Pose& p) {
  Bones b;
  b.head = {std::sin(p.head * kDeg) * (kHead - 1), -kTorso - std::cos(p.head * kDeg) * (kHead - 1)};
  leg(p.nearLeg, p.nearFoot, b.nearKnee, b.nearAnkle, b.nearToeDir);
  leg(p.farLeg, p.farFoot, b.farKnee, b.farAnkle, b.farToeDir);
  b.nearToes = p.nearToes;
  b.farToes = p.farToes;
  arm(p.nearArm, b.shoulder, b.nearElbow, b.nearHand);
  arm(p.farArm, b.shoulder, b.farElbow, b.farHand);
  return b;
}

/// The frame the body is drawn in: the pelvis at `at`'s origin, turned by the tilt, stretched along
/// its length.
struct Body {
  Xf f;
  double stretch;
  Xf upright;  ///< the figure's own frame, before the tilt
  // Stretches, then places: the result is in picture pixels.
  Point operator()(Point p) const { return f(p.x, p.y * stretch); }
  // Stretches only. Use this for points handed to a helper together with `f`, since the helper
  // applies the frame itself; passing points from the call operator there would place them twice.
  Point model(Point p) const { return {p.x, p.y * stretch}; }
};

Body bodyOf(const Pose& p, const Xf& at) {
  return {at.at(0, 0, p.tilt), p.stretch, at};
}

/// A point of the shoe in the foot's frame (x along the foot, y below the ankle line) placed at
/// `ankle`, the toes ahead of the ball bent up by `toes` degrees.
Point shoePoint(Point ankle, Point toeDir, double toes, Point q) {
  if (q.x > kBall && toes != 0) {
    const double r = -toes * kDeg, u = q.x - kBall, v = q.y - kSole;
    q = {kBall + u * std::cos(r) - v * std::sin(r), kSole + u * std::sin(r) + v * std::cos(r)};
  }
  const Point side{-toeDir.y, toeDir.x};  // the foot's "down"
  return {ankle.x + toeDir.x * q.x + side.x * q.y, ankle.y + toeDir.y * q.x + side.y * q.y};
}

/// The outline of a shoe; its sole bends at the ball.
std::vector<Point> shoePoints(Point ankle, Point toeDir, double toes = 0) {
  const Point local[] = {{-3.5, -3},         {2, -4.5},      {7, -2.5},   {kFoot + 1.5, 0.5},
                         {kFoot + 1, kSole}, {kBall, kSole}, {-4, kSole}, {-5, 1}};
  std::vector<Point> pts;
  for (const Point& q : local) pts.push_back(shoePoint(ankle, toeDir, toes, q));
  return pts;
}

void drawShoe(Canvas& c, const Body& b, Point ankle, Point toeDir, double toes, const Colour& colour,
              double line) {
  // The shoe keeps its size when the body is stretched.
  const Point a = b.model(ankle);
  poly(c, b.f, shoePoints(a, toeDir, toes), colour, line);
  stroke(c, b.f,
         {shoePoint(a, toeDir, toes, {-3.5, 2.6}), shoePoint(a, toeDir, toes, {kBall, 2.6}),
          shoePoint(a, toeDir, toes, {10, 2.6})},
         1.6, shaded(colour, 0.6));
}

void drawLeg(Canvas& c, const Look& look, const Body& b, Point knee, Point ankle, Point toeDir, double toes,
             bool near, double line) {
  const Colour trousers = near ? look.trousers : shaded(look.trousers);
  const Colour skin = near ? look.skin : shaded(look.skin);
  const Point pts[] = {b.model({0, 0}), b.model(knee), b.model(ankle)};
  if (look.skirt) {
    // Bare legs under the skirt, drawn by the torso.
    limb(c, b.f, pts, kLegWidth * 0.75, skin, line);
  } else {
    limb(c, b.f, pts, kLegWidth, trousers, line);
    if (look.stripes) {
      for (double t : {0.35, 0.7}) {
        const Point k = b.model(knee), a = b.model(ankle);
        const Point m{k.x + (a.x - k.x) * t, k.y + (a.y - k.y) * t};
        const Point dir{a.x - k.x, a.y - k.y};
        const double len = std::hypot(dir.x, dir.y);
        if (len <= 0) continue;
        const Point n{-dir.y / len * kLegWidth / 2, dir.x / len * kLegWidth / 2};
        stroke(c, b.f, {{m.x - n.x, m.y - n.y}, {m.x + n.x, m.y + n.y}}, 3.5 * b.f.s / 1.4, kInk);
      }
    }
  }
  drawShoe(c, b, ankle, toeDir, toes, near ? look.shoes : shaded(look.shoes), line);
}

// A long sleeve is one limb through all three joints. A short one takes two, the bare forearm
// first and the sleeve after it, so the sleeve lies on top where they meet.
void drawArm(Canvas& c, const Look& look, const Body& b, Point shoulder, Point elbow, Point handAt, bool near,
             double line) {
  const Colour shirt = near ? look.shirt : shaded(look.shirt);
  const Colour skin = near ? look.skin : shaded(look.skin);
  const Point s = b.model(shoulder), e = b.model(elbow), h = b.model(handAt);
  if (look.longSleeves) {
    const Point pts[] = {s, e, h};
    limb(c, b.f, pts, kSleeveWidth * 0.9, shirt, line);
  } else {
    const Point fore[] = {e, h};
    limb(c, b.f, fore, kForearmWidth, skin, line);
    // The sleeve ends three quarters of the way down the upper arm, 13.5 of its 18 units.
    const Point cuff{s.x + (e.x - s.x) * 0.75, s.y + (e.y - s.y) * 0.75};
    const Point sleeve[] = {s, cuff};
    limb(c, b.f, sleeve, kSleeveWidth, shirt, line);
  }
  // The hand comes last so that it covers the end of the forearm or sleeve.
  oval(c, b.f, h.x, h.y, 4.6, 4.6, skin, line);
}

/// The torso's outline in the body's frame; a round belly pushes the front out.
std::vector<Point> torsoPoints(const Look& look) {
  // The front is +x, so the belly grows mostly there: at 1 the front point at y -4 moves from x 12
  // to 22, while the back moves out by only 2.
  const double g = look.belly;
  return {{-11, 3},    {-12.5 - g * 2, -9}, {-11.5, -26},      {-6, -kTorso - 1}, {6, -kTorso - 1},
          {11.5, -27}, {12.5 + g * 6, -16}, {12 + g * 10, -4}, {10.5, 3}};
}

// Paints from the bottom layer up: skirt, shirt, stripes, then the seat of the trousers. For a
// skirt it runs twice per figure, before and after the near leg, so it must stay repeatable.
void drawTorso(Canvas& c, const Look& look, const Body& b, double line) {
  std::vector<Point> outline;
  // Smoothing works on the unstretched outline and the stretch follows, so the curve lengthens
  // with the body.
  for (const Point& p : smoothLoop(torsoPoints(look), 6)) outline.push_back(b.model(p));
  // The hem is at y 22, the thigh's length, and does not follow the knees; a leg that swings out
  // shows beyond it.
  if (look.skirt) {
    // The skirt flares from the waist to the knees.
    const Point skirt[] = {b.model({-12, -4}), b.model({13, -4}), b.model({17, 22}), b.model({-17, 22})};
    toned(c, b.f, skirt, toneOf(look.trousers),
          std::vector<Point>{b.model({-20, -6}), b.model({-6, -6}), b.model({-8, 24}), b.model({-22, 24})},
          line);
  }
  const std::vector<Point> back = {b.model({-20, 6}), b.model({-20, -40}), b.model({-6, -40}),
                                   b.model({-7, 6})};
  toned(c, b.f, outline, toneOf(look.shirt), back, line);
  if (look.stripes) {
    cairo_t* cr = c.cr();
    // Save and restore bracket the clip. Without them the torso's outline would go on cutting off
    // everything drawn later, starting with the near leg.
    cairo_save(cr);
    // Drops any path left on the context, which would otherwise become part of the clip.
    cairo_new_path(cr);
    // Cairo receives picture pixels here, so each outline point goes through the frame by hand.
    const Point first = b.f(outline.front());
    cairo_move_to(cr, first.x, first.y);
    for (const Point& p : outline) {
      const Point q = b.f(p);
      cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    // Four bands start at y -26, -18, -10 and -2, each 3.6 tall. They run from x -20 to 20, wider
    // than a slim torso, and the clip trims them to its shape.
    for (double y = -26; y < 4; y += 8)
      patch(c, b.f, {b.model({-20, y}), b.model({20, y}), b.model({20, y + 3.6}), b.model({-20, y + 3.6})},
            kInk);
    cairo_restore(cr);
  }
  if (!look.skirt) {
    // The top of the trousers: a belt line across the hips.
    const std::vector<Point> seat = {b.model({-11.5, -3}), b.model({11, -3}), b.model({11, 4}),
                                     b.model({-11.5, 4})};
    // Painted after the bands, so it lies over the lowest one across the hips.
    poly(c, b.f, seat, look.trousers, line);
  }
}

// Called twice per head, with `behind` true before the skull is painted and false after it. A
// style with nothing at the back returns at once from the first pass; a new style has to handle
// both, or its front shape is painted twice.
void drawHat(Canvas& c, const Look& look, const Xf& h, double line, bool behind) {
  const Tone hat = toneOf(look.hat);
  switch (look.headgear) {
    case Hat::Cap:
      if (behind) {
        // The hair that shows under the cap at the back.
        poly(c, h, {{-9, -8}, {-17, -4}, {-13, -1}, {-18, 3}, {-12, 4}, {-15, 8}, {-8, 6}}, look.hair, line);
        return;
      }
      toned(c, h,
            std::vector<Point>{
                {-15.5, -3}, {-15, -10}, {-9, -16.5}, {0, -18.5}, {9, -16}, {14.5, -9}, {15.5, -4}},
            hat, std::vector<Point>{{-20, -20}, {-20, 0}, {-8, 0}, {-6, -20}}, line);
      poly(c, h, {{12, -6.5}, {27, -6}, {28, -3}, {13, -2.5}}, look.hatTrim, line);
      stroke(c, h, {{-15, -4.5}, {14, -4.5}}, std::max(1.5, line * 0.6), look.hatTrim);
      oval(c, h, 0, -18, 2, 1.4, look.hatTrim, std::max(1.0, line * 0.5));
      return;
    case Hat::PoliceCap:
      if (behind) return;
      poly(c, h, {{-15, -5}, {-16, -19}, {16, -21}, {15, -5}}, look.hat, line);
      poly(c, h, {{-15, -8}, {15, -8}, {15, -4}, {-15, -4}}, look.hatTrim, line);
      poly(c, h, {{10, -5}, {25, -2}, {12, -1}}, kInk, line);
      star(c, h, 4, -14, 3.6, 1.6, 5, art::kYellow, std::max(1.0, line * 0.5));
      return;
    // The rear flap belongs to the first pass, so the head covers its inner edge. The brim takes
    // the hat's shade tone to stand out from the crown.
    case Hat::SouWester:
      if (behind) {
        poly(c, h, {{-26, -2}, {-10, -9}, {-8, 2}, {-22, 8}}, look.hat, line);
        return;
      }
      poly(c, h, {{-14, -6}, {-10, -19}, {8, -20}, {15, -7}}, look.hat, line);
      poly(c, h, {{-16, -7}, {22, -8}, {24, -5}, {-16, -3}}, hat.shade, line);
      return;
    // Uses the hair colour, not the hat's: this is what a capped figure shows once the cap is off.
    case Hat::Spiky:
      if (behind) return;
      poly(c, h,
           {{-15, 2},
            {-19, -4},
            {-14, -7},
            {-18, -14},
            {-10, -13},
            {-9, -21},
            {-3, -15},
            {2, -23},
            {5, -15},
            {12, -19},
            {11, -11},
            {16, -9},
            {8, -7},
            {0, -10},
            {-8, -6},
            {-11, 2}},
           look.hair, line);
      return;
    case Hat::Hair:
    case Hat::Bun:
      if (behind) {
        // The two styles share all their hair; the bun is one extra ball, painted before the hair
        // so that it seems to come from behind it.
        if (look.headgear == Hat::Bun) oval(c, h, -14, -10, 6, 6, look.hair, line);
        poly(c, h, {{-16, -2}, {-17, 10}, {-8, 12}, {-6, -4}}, look.hair, line);
        return;
      }
      poly(c, h,
           {{-16, 0}, {-15, -10}, {-7, -17}, {4, -17.5}, {13, -11}, {12, -6}, {2, -9}, {-6, -7}, {-10, 0}},
           look.hair, line);
      return;
    case Hat::Bald:
      if (behind) return;
      poly(c, h, {{-15, -2}, {-14, -8}, {-10, -6}, {-10, 2}}, look.hair, line);
      return;
    case Hat::NurseCap:
      if (behind) {
        poly(c, h, {{-16, -2}, {-17, 10}, {-8, 12}, {-6, -4}}, look.hair, line);
        return;
      }
      poly(c, h,
           {{-16, 0}, {-15, -10}, {-7, -17}, {4, -17.5}, {13, -11}, {12, -6}, {2, -9}, {-6, -7}, {-10, 0}},
           look.hair, line);
      poly(c, h, {{-8, -13}, {-6, -22}, {8, -22}, {9, -13}}, art::kWhite, line);
      patch(c, h, {{-0.5, -21}, {1.5, -21}, {1.5, -14}, {-0.5, -14}}, art::kRed);
      patch(c, h, {{-3, -18.5}, {4, -18.5}, {4, -16.5}, {-3, -16.5}}, art::kRed);
      return;
    case Hat::None:
      return;
  }
}

void drawEye(Canvas& c, const Pose& p, const Xf& h, double line) {
  const double x = 7.5, y = -4;
  // Line widths are in pixels, and the floor of 1.5 keeps brows and lids visible on small figures.
  const double thin = std::max(1.5, line * 0.7);
  switch (p.eyes) {
    case Eyes::Open:
    // Both moods share one eyeball and differ in the brow: a single stroke falling towards the
    // nose for anger, an arch otherwise.
    case Eyes::Angry:
      eye(c, h, x, y, 4.6, p.lookX, p.lookY, line * 0.8);
      if (p.eyes == Eyes::Angry)
        stroke(c, h, {{3, -12}, {12, -9}}, thin * 1.3);
      else
        stroke(c, h, {{4, -11.5}, {8, -12.5}, {11.5, -11}}, thin);
      return;
    case Eyes::Wide:
      oval(c, h, x, y - 0.5, 5, 6, art::kWhite, line * 0.8);
      spot(c, h, x + p.lookX, y - 0.5 + p.lookY, 1.6, 1.8, kInk);
      stroke(c, h, {{2, -13}, {7, -14.5}, {12, -12.5}}, thin);
      return;
    // A shut or narrowed eye is a line, kept below a cap's brim (y -3) so that the cap does not hide it.
    case Eyes::Closed:
      stroke(c, h, {{2.5, -1.5}, {6.5, 0.5}, {10.5, -1.5}}, thin * 1.2);
      stroke(c, h, {{3, -9.5}, {10.5, -9}}, thin);
      return;
    case Eyes::Squint:
      stroke(c, h, {{2.5, -1.5}, {10.5, -1.5}}, thin * 1.2);
      stroke(c, h, {{3, -7.5}, {10.5, -6}}, thin);
      return;
    case Eyes::Dazed: {
      oval(c, h, x, y, 4.6, 5.2, art::kWhite, line * 0.8);
      std::vector<Point> spiral;
      // Nineteen points: the angle reaches 12.6 radians, about two turns, while the radius grows
      // from 0.3 to 4.26, just inside the white of the eye.
      for (int i = 0; i <= 18; ++i) {
        const double a = i * 0.7, r = 0.3 + i * 0.22;
        // The canvas line takes picture pixels, so each point passes through the head's frame
        // here, unlike the strokes above.
        spiral.push_back(h(x + r * std::cos(a), y + r * std::sin(a)));
      }
      c.line(spiral, kInk, thin);
      return;
    }
  }
}

void drawMouth(Canvas& c, const Look& look, const Pose& p, const Xf& h, double line) {
  const double thin = std::max(1.5, line * 0.7);
  // A bigger nose pushes the mouth forward to stay clear of it: x 9 for a nose of 1, 11.1 for the
  // hero's 1.7.
  const double mx = 6 + look.nose * 3, my = 10;
  switch (p.mouth) {
    case Mouth::Smile:
      stroke(c, h, {{mx - 4, my - 1}, {mx, my + 1.5}, {mx + 4, my - 1.5}}, thin);
      return;
    case Mouth::Open:
      oval(c, h, mx, my + 0.5, 3.6, 3, shaded(art::kRed, 0.55), thin);
      return;
    case Mouth::Oh:
      oval(c, h, mx, my + 1, 2.6, 3.4, shaded(art::kRed, 0.55), thin);
      return;
    case Mouth::Flat:
      stroke(c, h, {{mx - 3.5, my}, {mx + 3.5, my}}, thin);
      return;
    case Mouth::Grit:
      poly(c, h, {{mx - 4, my - 2}, {mx + 4, my - 2}, {mx + 4, my + 2}, {mx - 4, my + 2}}, art::kWhite, thin);
      stroke(c, h, {{mx, my - 2}, {mx, my + 2}}, thin * 0.7);
      return;
    case Mouth::Grin:
      poly(c, h, {{mx - 5, my - 2}, {mx + 5, my - 2.5}, {mx + 1, my + 3.5}, {mx - 3, my + 2.5}},
           shaded(art::kRed, 0.55), thin);
      patch(c, h, {{mx - 4, my - 1.6}, {mx + 4, my - 2}, {mx + 3, my - 0.6}, {mx - 3.5, my - 0.4}},
            art::kWhite);
      return;
    case Mouth::Whistle:
      // The policeman's whistle, held in the lips, its ring and cord below.
      poly(c, h, {{mx - 1, my - 2}, {mx + 9, my - 2.5}, {mx + 9, my + 1.5}, {mx - 1, my + 2}}, art::kMetal,
           thin);
      oval(c, h, mx + 10, my + 3.5, 3.2, 3.2, art::kMetal, thin);
      stroke(c, h, {{mx + 8, my + 6}, {mx - 2, my + 14}, {-6, 16}}, thin * 0.8, art::kYellow);
      return;
  }
}

void drawHead(Canvas& c, const Look& look, const Pose& p, const Body& b, double line) {
  const Bones bo = bones(p);
  const Point centre = b.model(bo.head);
  const Xf head = b.f.at(centre.x, centre.y, p.head);
  const Look& l = look;
  const bool capOn = p.hat && l.headgear != Hat::None;
  Look bare = l;
  if (!capOn) bare.headgear = Hat::Hair;
  // The hero without his cap still has his own hair: black and tufted.
  if (!p.hat && l.headgear == Hat::Cap) bare.headgear = Hat::Spiky;
  // The headgear where the pose's lag puts it.
  Xf hat = head;
  const Point lagged = b.upright(p.hatLag), still = b.upright(0, 0);
  hat.x += lagged.x - still.x;
  hat.y += lagged.y - still.y;
  hat.deg = head.angle(p.hatTurn);
  drawHat(c, bare, hat, line, true);
  toned(c, head,
        smoothLoop(std::vector<Point>{{-14, -5},
                                      {-10, -13},
                                      {0, -15.5},
                                      {11, -12},
                                      {15, -3},
                                      {13, 8},
                                      {6, 14.5},
                                      {-4, 14.5},
                                      {-12, 9}},
                   6),
        toneOf(l.skin), std::vector<Point>{{-20, 4}, {-5, 10}, {6, 20}, {-20, 20}}, line);
  oval(c, head, -6, 2, 3.2, 4.3, l.skin, line * 0.8);
  spot(c, head, -6, 2.3, 1.4, 2.2, shaded(l.skin));
  if (l.beard)
    poly(c, head, {{-9, 4}, {-2, 9}, {10, 10}, {15, 6}, {13, 14}, {6, 19}, {-3, 18}, {-9, 12}}, l.hair, line);
  // The nose: the bigger the nose, the further it stands out.
  const double n = l.nose;
  const std::vector<Point> nose = smoothLoop(
      std::vector<Point>{{9, -3}, {13 + 4 * n, -3 - n}, {15 + 6 * n, 2}, {12 + 4 * n, 5 + 2 * n}, {9, 4}}, 6);
  toned(c, head, nose, toneOf(l.skin), std::vector<Point>{{6, 2 + n}, {30, 1 + n}, {30, 12}, {6, 12}}, line);
  // The eye and the mouth over the nose's root, so that no pose hides them.
  drawEye(c, p, head, line);
  drawMouth(c, l, p, head, line);
  if (l.moustache)
    poly(c, head, {{7, 6}, {13 + 3 * n, 5.5}, {17 + 3 * n, 9}, {12, 8.5}, {9, 10}, {4, 9}}, l.hair, line);
  drawHat(c, bare, hat, line, false);
}

}  // namespace

// --- looks -------------------------------------------------------------------------------------------

// Each look names what differs from a plain person; the fields stand in the order `Look` declares them.

Look heroLook() {
  // Fields left out keep the defaults in `Look`: short sleeves, no belly, no beard. The hair
  // colour matters for the tufts below the cap and for the head without it.
  return {.shirt = art::kRed,
          .trousers = art::kTrousers,
          .skin = art::kSkin,
          .hair = art::kBlack,
          .shoes = art::kWhite,
          .hat = art::kWhite,
          .hatTrim = art::kRed,
          .headgear = Hat::Cap,
          .nose = 1.7};
}

// The belly of 0.6 brings the front of the torso to x 18, against 12 for a slim figure.
Look policeLook() {
  return {.shirt = art::kNavy,
          .trousers = art::kUniform,
          .skin = art::kSkin,
          .hair = art::kInk,
          .shoes = art::kInk,
          .hat = art::kNavy,
          .hatTrim = art::kInk,
          .headgear = Hat::PoliceCap,
          .longSleeves = true,
          .nose = 1.1,
          .belly = 0.6,
          .moustache = true};
}

Look anglerLook() {
  return {.shirt = art::kYellow,
          .trousers = art::kOilskin,
          .skin = art::kSkin,
          .hair = art::kShadow,
          .shoes = art::kInk,
          .hat = art::kYellow,
          .hatTrim = art::kYellow,
          .headgear = Hat::SouWester,
          .longSleeves = true,
          .nose = 1.2,
          .beard = true};
}

// The stripes flag marks both the shirt and the shins. No hat colours are given, since the bald
// style paints only with the hair colour.
Look prisonerLook() {
  return {.shirt = art::kWhite,
          .trousers = art::kWhite,
          .skin = art::kSkin,
          .hair = art::kHairBrown,
          .shoes = art::kInk,
          .headgear = Hat::Bald,
          .nose = 1.1,
          .belly = 0.3,
          .stripes = true};
}

// With the skirt flag set, the trousers colour paints the skirt and the legs take the skin colour.
Look nurseLook() {
  return {.shirt = art::kWhite,
          .trousers = art::kWhite,
          .skin = art::kSkin,
          .hair = art::kHairBrown,
          .shoes = art::kWhite,
          .headgear = Hat::NurseCap,
          .skirt = true};
}

Look madmanLook() {
  return {.shirt = art::kWhite,
          .trousers = art::kTile,
          .skin = art::kSkin,
          .hair = art::kOrange,
          .shoes = art::kShadow,
          .headgear = Hat::Hair,
          .longSleeves = true,
          .nose = 1.2};
}

Look ladyLook() {
  return {.shirt = art::kPink,
          .trousers = art::kFlower,
          .skin = art::kSkin,
          .hair = art::kYellow,
          .shoes = art::kFlower,
          .headgear = Hat::Bun,
          .skirt = true};
}

Look bigLadyLook() {
  return {.shirt = art::kLilac,
          .trousers = art::kLilac,
          .skin = art::kSkin,
          .hair = art::kHairBrown,
          .shoes = art::kFlower,
          .headgear = Hat::Bun,
          .belly = 1,
          .skirt = true};
}

Look gentlemanLook() {
  return {.shirt = art::kWhite,
          .trousers = art::kOrange,
          .skin = art::kSkin,
          .hair = art::kShadow,
          .shoes = art::kWood,
          .headgear = Hat::Bald,
          .nose = 1.2,
          .belly = 0.8,
          .moustache = true};
}

Look childLook() {
  return {.shirt = art::kYellow,
          .trousers = art::kWater,
          .skin = art::kSkin,
          .hair = art::kHairBrown,
          .shoes = art::kRed,
          .headgear = Hat::Hair};
}

Look piperLook() {
  return {.shirt = art::kMallard,
          .trousers = art::kYellow,
          .skin = art::kSkin,
          .hair = art::kOrange,
          .shoes = art::kWoodDark,
          .hat = art::kMallard,
          .hatTrim = art::kRed,
          .headgear = Hat::Hair,
          .longSleeves = true};
}

// --- posing ------------------------------------------------------------------------------------------

Skeleton skeleton(const Pose& pose, const Xf& at) {
  // Goes through the same bones and body frame as the drawing does, so these joints fall exactly
  // where the limbs are painted.
  const Bones b = bones(pose);
  const Body body = bodyOf(pose, at);
  // The ankle is stretched but the foot's 11 units are not, in step with the shoe, which also
  // keeps its size.
  auto toe = [&](Point ankle, Point dir) {
    const Point a = body.model(ankle);
    return body.f(a.x + dir.x * kFoot, a.y + dir.y * kFoot);
  };
  Skeleton s;
  s.pelvis = body({0, 0});
  s.neck = body(b.neck);
  s.shoulder = body(b.shoulder);
  s.head = body(b.head);
  s.nearKnee = body(b.nearKnee);
  s.nearAnkle = body(b.nearAnkle);
  s.nearToe = toe(b.nearAnkle, b.nearToeDir);
  s.farKnee = body(b.farKnee);
  s.farAnkle = body(b.farAnkle);
  s.farToe = toe(b.farAnkle, b.farToeDir);
  s.nearElbow = body(b.nearElbow);
  s.nearHand = body(b.nearHand);
  s.farElbow = body(b.farElbow);
  s.farHand = body(b.farHand);
  // Scaled but not stretched, like the painted head.
  s.headRadius = kHead * at.s;
  s.down = body.f.deg;
  return s;
}

double soleDepth(const Pose& pose, const Xf& at) {
  const Bones b = bones(pose);
  const Body body = bodyOf(pose, at);
  double lowest = -1e9;
  const struct {
    Point ankle, dir;
    double toes;
  } feet[] = {{b.nearAnkle, b.nearToeDir, b.nearToes}, {b.farAnkle, b.farToeDir, b.farToes}};
  for (const auto& f : feet)
    for (const Point& p : shoePoints(body.model(f.ankle), f.dir, f.toes))
      lowest = std::max(lowest, body.f(p).y);
  return lowest - body.f(0, 0).y;
}

Xf standingOn(const Pose& pose, Xf at, double floorY) {
  // The depth is relative to the pelvis and so does not depend on the old height; one step is
  // enough. A floor at 200 and a depth of 48 put the pelvis at 152.
  at.y = floorY - soleDepth(pose, at);
  return at;
}

void draw(Canvas& c, const Look& look, const Pose& pose, const Xf& at, double line,
          const std::function<void(const Skeleton&)>& held) {
  const Bones b = bones(pose);
  const Body body = bodyOf(pose, at);
  drawArm(c, look, body, b.shoulder, b.farElbow, b.farHand, false, line);
  drawLeg(c, look, body, b.farKnee, b.farAnkle, b.farToeDir, b.farToes, false, line);
  drawTorso(c, look, body, line);
  drawLeg(c, look, body, b.nearKnee, b.nearAnkle, b.nearToeDir, b.nearToes, true, line);
  if (look.skirt) drawTorso(c, look, body, line);  // the skirt over both legs
  if (!pose.headOver) drawHead(c, look, pose, body, line);
  if (held) held(skeleton(pose, at));
  drawArm(c, look, body, b.shoulder, b.nearElbow, b.nearHand, true, line);
  if (pose.headOver) drawHead(c, look, pose, body, line);
}

void cap(Canvas& c, const Look& look, const Xf& at, double line) {
  // Only the front pass runs, so the cap comes without the hair that shows below it on a head.
  drawHat(c, look, at, line, false);
}

// --- strides -----------------------------------------------------------------------------------------

namespace {

// The run. Each leg strikes the floor with its foot flat a quarter of a stride in, the ankle ahead of
// the hip; the foot stands on the floor while the floor carries it back, its heel rising from
// mid-stance and the toes pressing flat until they push off; then the leg swings through, the heel
// kicking up and the knee driving forward, to reach out for the next strike. The legs are half a stride
// apart, so one foot always stands on the floor with its sole or its toes flat. The hip rides lowest at
// mid-stance. Distances are model units from the hip in the upright picture, +x ahead, +y down.

constexpr double kStrikeAhead = 14;  ///< the ankle ahead of the hip as the heel strikes
constexpr double kPushBehind = 22;   ///< the ball of the foot behind the hip as the toes push off
constexpr double kHeelRises = 0.5, kToesOff = 0.8;  ///< the planted foot's phases
constexpr double kPushPitch = 58;                   ///< the foot's pitch as the toes leave the floor
constexpr double kHipHeight = 43.8, kBob = 0.75;    ///< the floor below the hip, and its swing
constexpr double kCapLag = 0.05;  ///< the cap trails the head by this much of a stride (a frame of 20)

double hipHeight(double q) {
  return kHipHeight + kBob * std::cos(4 * M_PI * (q - 0.25));
}

/// Where a running leg's ankle is and how its foot is pitched (degrees, + toes up) and bent at the
/// ball.
struct Step {
  double x, y, pitch, toes;
};

/// The planted foot, the floor carrying its ball back steadily.
Step planted(double q) {
  const double ball =
      kStrikeAhead + kBall - (kStrikeAhead + kBall + kPushBehind) * (q - 0.25) / (kToesOff - 0.25);
  const double s = std::clamp((q - kHeelRises) / (kToesOff - kHeelRises), 0.0, 1.0);
  const double lift = kPushPitch * s * s * (1.5 - 0.5 * s);  // the heel rising about the ball
  const double r = lift * kDeg;
  return {ball - kBall * std::cos(r) + kSole * std::sin(r),
          hipHeight(q) - kBall * std::sin(r) - kSole * std::cos(r), -lift, lift};
}

/// The swing's keys after the toes leave the floor: the ankle's place, its height over the floor and
/// the foot's pitch.
struct SwingKey {
  double phase, x, height, pitch;
};

constexpr SwingKey kSwing[] = {
    {0.92, -21, 24, -70},            // the heel kicked up behind
    {1.03, -9, 26, -55},             // folded under the seat
    {1.13, 7, 14, -25},              // the knee driving forward
    {1.20, kStrikeAhead + 4, 6, 8},  // reaching out
    {1.25, kStrikeAhead, kSole, 0},  // the strike
};

double hermite(double a, double b, double ta, double tb, double t) {
  const double t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * ta + (-2 * t3 + 3 * t2) * b + (t3 - t2) * tb;
}

/// The lowest point of a shoe pitched by `pitch` and bent by `toes` degrees, below its ankle.
double shoeDrop(double pitch, double toes) {
  const Point dir{std::cos(pitch * kDeg), -std::sin(pitch * kDeg)};
  double lowest = -1e9;
  for (const Point& q : shoePoints({0, 0}, dir, toes)) lowest = std::max(lowest, q.y);
  return lowest;
}

Step swinging(double q) {
  // The keys as steps, from the toes' push (the planted foot's last step) to the strike; between two
  // keys a curve whose slopes run on through the neighbours, and on into the planted foot's at the ends.
  constexpr int kKeys = static_cast<int>(std::size(kSwing)) + 1;
  auto key = [](int j) -> std::pair<double, Step> {
    if (j == 0) return {kToesOff, planted(kToesOff)};
    const SwingKey& k = kSwing[j - 1];
    return {k.phase, {k.x, hipHeight(k.phase) - k.height, k.pitch, 0}};
  };
  auto slope = [&](int j) -> Step {
    constexpr double h = 1e-4;
    if (j == 0 || j == kKeys - 1) {
      const double at = j == 0 ? kToesOff : 0.25;
      const Step a = planted(at - h), b = planted(at + h);
      return {(b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h), j == 0 ? (b.pitch - a.pitch) / (2 * h) : 0, 0};
    }
    const auto [ta, a] = key(j - 1);
    const auto [tb, b] = key(j + 1);
    return {(b.x - a.x) / (tb - ta), (b.y - a.y) / (tb - ta), (b.pitch - a.pitch) / (tb - ta), 0};
  };
  int i = 0;
  while (i + 2 < kKeys && q > key(i + 1).first) ++i;
  const auto [ta, a] = key(i);
  const auto [tb, b] = key(i + 1);
  const double dt = tb - ta, t = (q - ta) / dt;
  const Step sa = slope(i), sb = slope(i + 1);
  Step s{hermite(a.x, b.x, sa.x * dt, sb.x * dt, t), hermite(a.y, b.y, sa.y * dt, sb.y * dt, t),
         hermite(a.pitch, b.pitch, sa.pitch * dt, sb.pitch * dt, t),
         kPushPitch * std::max(0.0, 1 - (q - kToesOff) / 0.06)};  // the toes straighten in the air
  // Off the floor, the shoe clears the floor the other foot stands on.
  const double clear = std::min({1.5, (q - kToesOff) * 30, (1.25 - q) * 30});
  s.y = std::min(s.y, hipHeight(q) - shoeDrop(s.pitch, s.toes) - clear);
  return s;
}

Step runStep(double phase) {
  double q = phase - std::floor(phase);
  if (q >= 0.25 && q <= kToesOff) return planted(q);
  return swinging(q < 0.25 ? q + 1 : q);
}

/// The leg's joint that puts its ankle where the stride has it, the knee ahead, in a body leaning by
/// `tilt`; and its foot.
Joint runLeg(double phase, double tilt, double& foot, double& toes) {
  const Step s = runStep(phase);
  const double reach = std::min(std::hypot(s.x, s.y), kThigh + kShin - 0.1);
  const double bend = 2 * std::acos(reach / (kThigh + kShin)) / kDeg;
  const double thigh = std::atan2(s.x, s.y) / kDeg + bend / 2;  // in the picture
  foot = s.pitch - (thigh - bend);
  toes = s.toes;
  return {thigh + tilt, bend};
}

/// The run without the cap's lag.
Pose runBody(double phase, double lean) {
  Pose p;
  p.tilt = lean + 1.5 * std::cos(4 * M_PI * (phase - 0.5));  // deepest at mid-stance
  p.nearLeg = runLeg(phase, p.tilt, p.nearFoot, p.nearToes);
  p.farLeg = runLeg(phase + 0.5, p.tilt, p.farFoot, p.farToes);
  // The arms pump against the legs, the elbows bent: each swings forward as the leg on its side
  // pushes back.
  const double a = std::sin(2 * M_PI * phase);
  p.nearArm = {p.tilt - 4 - 56 * a, 75 - 12 * a};
  p.farArm = {p.tilt - 4 + 56 * a, 75 + 12 * a};
  p.head = 8 - p.tilt;  // the head nods a little forward, looking ahead
  p.mouth = Mouth::Open;
  return p;
}

/// Where the head's centre is over the floor the figure stands on, in model units.
Point headOverFloor(const Pose& p) {
  const Xf unit;
  const Point head = skeleton(p, unit).head;
  return {head.x, head.y - soleDepth(p, unit)};
}

}  // namespace

Pose run(double phase, double lean) {
  Pose p = runBody(phase, lean);
  // The cap and the hair show where the head was a frame before.
  const Pose before = runBody(phase - kCapLag, lean);
  const Point now = headOverFloor(p), then = headOverFloor(before);
  p.hatLag = {then.x - now.x, then.y - now.y};
  // Left behind as the head drops, the peak tips up; as it rises, down.
  p.hatTurn = (before.tilt + before.head) - (p.tilt + p.head) + 4 * p.hatLag.y;
  return p;
}

Pose walk(double phase) {
  Pose p;
  const double a = 2 * M_PI * phase;
  p.tilt = 3;
  // The running leg with smaller numbers: swing of 24 degrees either way, bend from 4 to 42, and
  // the same levelling of the foot, which reads the tilt set above.
  auto legAt = [&](double q, double& foot) {
    const double swing = 24 * std::sin(2 * M_PI * q);
    const double lift = std::pow(std::max(0.0, std::cos(2 * M_PI * q)), 1.5);
    const double bend = 4 + 38 * lift;
    foot = p.tilt - (swing - bend) - 12 * lift;
    return Joint{swing, bend};
  };
  p.nearLeg = legAt(phase, p.nearFoot);
  p.farLeg = legAt(phase + 0.5, p.farFoot);
  p.nearArm = {-22 * std::sin(a), 18};
  p.farArm = {22 * std::sin(a), 18};
  // Undoes the tilt of 3, so the walker's head is level.
  p.head = -3;
  return p;
}

Pose stroll(double phase) {
  Pose p = walk(phase);
  // A negative bend folds the forearm backwards. Both forearms end 80 degrees behind the down line
  // (-25 - 55 and -30 - 50), and because the phase plays no part the hands stay still while the
  // legs walk.
  p.nearArm = {-25, -55};
  p.farArm = {-30, -50};
  p.tilt = 6;
  p.head = -8;
  return p;
}

}  // namespace tools::figure
