// The animals of the pictures, each in its own units about its anchor, facing right.

#include <cmath>

#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools::art {

namespace {

// The pupil sits 0.35 r ahead of the centre, so the look follows the way the figure faces,
// mirrored with it by Placed. At r 6 the pupil's radius is 3 and it reaches 5.1 forward, still
// inside the white.
void eye(Canvas& c, double x, double y, double r) {
  c.ellipse(x, y, r, r * 1.15, kWhite, kInk, 1.4);
  c.circle(x + r * 0.35, y, r * 0.5, kInk);
}

// Legs end at y -2, not 0, because the stroke's round end and rim go further down: at width 4 that
// is 2 + 1.8, so the foot reaches y 1.8, about the ground line.
void legs(Canvas& c, std::initializer_list<double> xs, double top, const Colour& colour, double width) {
  for (double x : xs) limb(c, {{x, top}, {x, -2}}, colour, width, 1.8);
}

}  // namespace

// Painted back to front: the tentacles first, then the head over their upper ends. The tips hang
// to y 4, slightly below baseY.
void octopus(Canvas& c, double x, double baseY, double scale, bool facingLeft) {
  Placed f(c, x, baseY, scale, facingLeft);
  limb(c, {{-20, -36}, {-34, -18}, {-26, 0}, {-34, 4}}, kLilac, 9);
  limb(c, {{-8, -34}, {-14, -12}, {-6, 2}}, kLilac, 9);
  limb(c, {{6, -34}, {12, -12}, {4, 2}}, kLilac, 9);
  limb(c, {{18, -38}, {32, -18}, {28, 0}, {36, 4}}, kLilac, 9);
  // The whip: one tentacle raised and curling over.
  limb(c, {{22, -52}, {44, -72}, {58, -98}, {50, -118}, {38, -116}}, kLilac, 9);
  blob(c, 0, -64, 30, 32, kLilac);
  eye(c, -9, -66, 6);
  eye(c, 11, -66, 6);
  c.arc(2, -50, 8, 20, 160, kInk, 2.4);
}

// The anchor is the middle of the body, and the turn is about that point. The tail goes first so
// that the body hides its joint at (-14, 0).
void fish(Canvas& c, double x, double y, double scale, double degrees) {
  Placed f(c, x, y, scale, false, degrees);
  shape(c, {{-14, 0}, {-30, -11}, {-28, 0}, {-30, 11}}, kOrange);
  blob(c, 0, 0, 19, 10, kOrange);
  c.arc(-2, 0, 8, -60, 60, kRedShade, 2);
  eye(c, 10, -2, 3);
}

// Anchored at the body's centre, since it has no feet to stand on. Order gives the depth: far
// wing, body, tail, head, near wing.
void duck(Canvas& c, double x, double y, double scale, bool facingLeft) {
  Placed f(c, x, y, scale, facingLeft);
  shape(c, {{-6, -4}, {-22, -26}, {4, -8}}, kDuckBody);  // far wing, raised
  blob(c, 0, 0, 18, 10, kDuckBody);
  shape(c, {{-16, -2}, {-26, -6}, {-20, 4}}, kDuckBody);  // tail
  blob(c, 16, -9, 8, 7, kMallard);
  shape(c, {{22, -11}, {33, -8}, {22, -5}}, kOrange);
  c.circle(18, -11, 1.8, kInk);
  shape(c, {{-2, -2}, {-10, -20}, {10, -4}}, kShadow);  // near wing
}

// The wings come before the body, which covers their inner corners; beak and crest follow on top.
void pterodactyl(Canvas& c, double x, double y, double scale, bool facingLeft) {
  Placed f(c, x, y, scale, facingLeft);
  shape(c, {{-4, -2}, {-44, -22}, {-30, 0}, {-10, 6}}, kReptile);
  shape(c, {{4, -2}, {30, -30}, {26, -4}, {10, 6}}, kReptile);
  blob(c, 0, 0, 14, 7, kReptile);
  shape(c, {{10, -6}, {20, -12}, {44, -6}, {20, -2}}, kReptile);  // the long beak
  shape(c, {{14, -10}, {4, -22}, {20, -12}}, kReptile);           // the crest
  c.circle(17, -8, 1.8, kInk);
}

void sheep(Canvas& c, double x, double feetY, double scale, bool facingLeft) {
  Placed f(c, x, feetY, scale, facingLeft);
  legs(c, {-14, -6, 8, 16}, -16, kInk, 4);
  const Point puffs[] = {{-16, -26}, {-6, -32}, {6, -32}, {16, -26}, {-10, -20}, {8, -20}};
  // All the ink discs (radius 13.4) go down before any fleece disc (radius 11), so ink shows just
  // round the outside of the joined puffs. Rimming puff by puff would leave ink arcs across the
  // wool.
  for (const Point& p : puffs) c.circle(p.x, p.y, 11 + kRim, kInk);
  for (const Point& p : puffs) c.circle(p.x, p.y, 11, kFleece);
  blob(c, 26, -30, 8, 10, kInk, 1);
  eye(c, 28, -33, 2.4);
}

void cow(Canvas& c, double x, double feetY, double scale, bool facingLeft) {
  Placed f(c, x, feetY, scale, facingLeft);
  // The legs start at y -30 while the body box reaches down to -26, so the box painted later hides
  // their tops.
  legs(c, {-26, -18, 14, 22}, -30, kFleece, 6);
  limb(c, {{-34, -48}, {-42, -30}}, kFleece, 3, 1.6);  // tail
  c.roundedBox(-36, -60, 64, 34, 14, kFleece, kInk, kRim);
  blob(c, -18, -48, 9, 7, kInk, 1);
  blob(c, 6, -52, 7, 5, kInk, 1);
  blob(c, -4, -36, 6, 4, kInk, 1);
  shape(c, {{30, -68}, {34, -80}, {36, -68}}, kStone);  // horns
  shape(c, {{44, -68}, {48, -80}, {50, -68}}, kStone);
  // The head covers most of the horns' bases, and the muzzle then overlaps the head's lower front.
  blob(c, 40, -58, 13, 14, kFleece);
  blob(c, 44, -48, 10, 7, kMuzzle);
  eye(c, 42, -62, 2.6);
}

void donkey(Canvas& c, double x, double feetY, double scale, bool facingLeft) {
  Placed f(c, x, feetY, scale, facingLeft);
  legs(c, {-24, -16, 12, 20}, -28, kDonkey, 6);
  limb(c, {{-32, -46}, {-40, -28}}, kDonkey, 3, 1.6);
  c.roundedBox(-34, -56, 60, 30, 13, kDonkey, kInk, kRim);
  shape(c, {{26, -66}, {22, -92}, {32, -70}}, kDonkey);  // long ears
  shape(c, {{32, -68}, {34, -94}, {38, -68}}, kDonkey);
  // Head and neck are one polygon whose rear corner (18, -50) lies inside the body box, which ends
  // at x 26. It follows the ears so that it covers their roots.
  shape(c, {{18, -50}, {30, -70}, {50, -56}, {48, -44}, {28, -42}}, kDonkey);
  blob(c, 47, -48, 6, 5, kStone);
  eye(c, 34, -60, 2.6);
}

void dog(Canvas& c, double x, double feetY, double scale, bool facingLeft) {
  Placed f(c, x, feetY, scale, facingLeft);
  // The tail's root at (-20, -24) lies within the body ellipse painted below, so no loose end
  // shows.
  limb(c, {{-20, -24}, {-30, -40}}, kWood, 4, 1.6);  // the tail up
  legs(c, {-16, -10, 8, 14}, -16, kWood, 5);
  blob(c, -2, -24, 22, 10, kWood);
  blob(c, 22, -34, 11, 10, kWood);
  blob(c, 31, -31, 6, 5, kWood);
  c.circle(36, -32, 2.4, kInk);
  blob(c, 17, -32, 4, 8, kWoodDark, 1.6);  // the ear
  eye(c, 24, -37, 2.4);
}

// Body, head, ears and tail take rim 0, since the fill is already ink and a rim would just fatten
// the silhouette. The legs still get the rim of 1.8 from legs(), which makes them 7.6 wide, not 4.
void cat(Canvas& c, double x, double feetY, double scale, bool facingLeft) {
  Placed f(c, x, feetY, scale, facingLeft);
  limb(c, {{-16, -14}, {-28, -24}, {-26, -40}}, kInk, 4, 0);
  legs(c, {-12, -6, 6, 12}, -12, kInk, 4);
  blob(c, -2, -18, 17, 9, kInk, 0);
  blob(c, 16, -28, 9, 8, kInk, 0);
  shape(c, {{10, -33}, {11, -42}, {16, -35}}, kInk, 0);
  shape(c, {{18, -35}, {23, -42}, {24, -32}}, kInk, 0);
  c.circle(15, -29, 1.8, kYellow);
  c.circle(21, -29, 1.8, kYellow);
}

}  // namespace tools::art
