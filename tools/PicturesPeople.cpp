// The people of the pictures: the hero and the few others his panels need, all from one body drawn in
// the figure's own units (100 tall, feet on y 0, facing right).

#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools::art {

Look heroLook() {
  return {kRed, kTrousers, kBlack, Headgear::Tuft, 2};
}
Look policeLook() {
  return {kNavy, kUniform, kBlack, Headgear::PoliceCap, 1};
}
Look fisherLook() {
  return {kYellow, kOilskin, kShadow, Headgear::SouWester, 1.3};
}
Look nurseLook() {
  return {kWhite, kWhite, kHairBrown, Headgear::NurseCap, 1};
}

namespace {

constexpr double kHip = -34, kShoulder = -61;

void head(Canvas& c, const Look& look) {
  blob(c, -4, -79, 4, 5, kSkin);  // ear
  blob(c, 2, -80, 15, 15, kSkin);
  c.ellipse(8, -85, 4, 5, kWhite, kInk, 1.6);
  c.circle(9.5, -84.5, 2, kInk);
  blob(c, 15 + 3 * look.nose, -78, 5 * look.nose, 4 * look.nose, kSkin);
  c.line(6, -70, 12, -71, kInk, 2);
  switch (look.headgear) {
    case Headgear::Tuft:
      shape(c,
            {{-13, -84},
             {-12, -93},
             {-6, -98},
             {-4, -104},
             {1, -97},
             {6, -103},
             {9, -96},
             {15, -97},
             {15, -89},
             {8, -92},
             {-2, -92},
             {-8, -86}},
            look.hair);
      break;
    case Headgear::PoliceCap:
      shape(c, {{-15, -88}, {-14, -101}, {17, -103}, {17, -88}}, look.shirt);
      shape(c, {{14, -90}, {28, -87}, {14, -86}}, kInk);
      c.circle(4, -96, 3, kYellow);
      break;
    case Headgear::SouWester:
      blob(c, 2, -91, 24, 5, look.shirt);
      shape(c, {{-12, -92}, {-8, -104}, {10, -105}, {15, -92}}, look.shirt);
      break;
    case Headgear::Bald:
      c.arc(2, -80, 13, 200, 250, look.hair, 3);
      break;
    case Headgear::NurseCap:
      shape(c, {{-12, -92}, {-8, -102}, {12, -102}, {15, -92}}, kWhite);
      c.rect(0, -100, 4, 8, kRed);
      c.rect(-2, -98, 8, 4, kRed);
      break;
  }
}

void torso(Canvas& c, const Look& look) {
  c.roundedBox(-14, kShoulder - 5, 28, kHip - kShoulder + 7, 9, look.shirt, kInk, kRim);
  if (look.headgear == Headgear::Tuft) c.rect(-2, kShoulder - 2, 4, 20, kRedShade);  // the shirt's placket
  if (look.headgear == Headgear::PoliceCap) c.rect(-14, kHip - 6, 28, 5, kInk);      // the belt
}

void hand(Canvas& c, Point p) {
  blob(c, p.x, p.y, 4.5, 4.5, kSkin, 1.8);
}

void shoe(Canvas& c, Point p, double degrees = 0) {
  c.pushTransform(p.x, p.y, degrees);
  blob(c, 3, 0, 9, 4.5, kInk, 1);
  c.popTransform();
}

}  // namespace

void person(Canvas& c, const Look& look, double x, double feetY, double scale, Pose pose, bool facingLeft) {
  c.pushTransform(x, feetY, 0, facingLeft ? -scale : scale, scale);
  const Colour& legs = look.trousers;
  const Colour& arms = look.shirt;
  switch (pose) {
    case Pose::Stand:
    case Pose::Wave:
    case Pose::Aim:
      limb(c, {{-5, kHip}, {-7, -4}}, legs, 9);
      shoe(c, {-7, -3});
      limb(c, {{5, kHip}, {7, -4}}, legs, 9);
      shoe(c, {7, -3});
      if (pose == Pose::Aim) {
        limb(c, {{-8, kShoulder + 3}, {10, -50}}, arms, 7);
        hand(c, {10, -50});
      } else if (pose == Pose::Wave) {  // the far arm up, clear of the face
        limb(c, {{-9, kShoulder + 3}, {-24, -72}, {-26, -98}}, arms, 7);
        hand(c, {-26, -99});
      } else {
        limb(c, {{-9, kShoulder + 3}, {-14, -38}}, arms, 7);
        hand(c, {-14, -38});
      }
      torso(c, look);
      head(c, look);
      if (pose == Pose::Aim) {
        limb(c, {{-4, -48}, {50, -60}}, kWoodDark, 5, 1.6);  // the shotgun, stock to muzzle
        limb(c, {{22, -54}, {52, -61}}, kInk, 3, 1);
        limb(c, {{9, kShoulder + 3}, {24, -55}}, arms, 7);
        hand(c, {25, -55});
      } else {
        limb(c, {{9, kShoulder + 3}, {14, -38}}, arms, 7);
        hand(c, {14, -38});
      }
      break;
    case Pose::Run:
      limb(c, {{-3, kHip}, {-13, -20}, {-26, -15}}, legs, 9);
      shoe(c, {-29, -14}, -30);
      limb(c, {{-7, kShoulder + 4}, {-17, -48}, {-25, -42}}, arms, 7);
      hand(c, {-26, -41});
      c.pushTransform(0, kHip, 14);  // the body leans into the run
      c.pushTransform(0, -kHip);
      torso(c, look);
      head(c, look);
      c.popTransform();
      c.popTransform();
      limb(c, {{3, kHip}, {15, -20}, {22, -5}}, legs, 9);
      shoe(c, {23, -4});
      limb(c, {{14, kShoulder + 5}, {22, -42}, {33, -46}}, arms, 7);
      hand(c, {34, -46});
      break;
    case Pose::Ride:
    case Pose::Sit:
      limb(c, {{-2, kHip}, {16, kHip - 2}, {20, pose == Pose::Sit ? -14.0 : -18.0}}, legs, 9);
      shoe(c, {21, pose == Pose::Sit ? -12.0 : -16.0});
      torso(c, look);
      head(c, look);
      limb(c, {{8, kShoulder + 4}, {22, -48}, {30, -44}}, arms, 7);
      hand(c, {31, -44});
      break;
    case Pose::Pilot:
      torso(c, look);
      head(c, look);
      limb(c, {{8, kShoulder + 4}, {20, -44}, {28, -40}}, arms, 7);
      hand(c, {29, -40});
      break;
  }
  c.popTransform();
}

}  // namespace tools::art
