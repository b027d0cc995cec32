// The people other than the hero, all the one figure model in their own looks: the policeman who
// chases him with his whistle, the angler on the quay, the prisoner sitting and knocked over, the
// beach's bathers, the piper; and the robot of the madhouse, a figure of its own on the same stride.

#include <cmath>
#include <string_view>

#include "tools/Figure.hpp"
#include "tools/SheetArt.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

using figure::Eyes;
using figure::Mouth;
using figure::Pose;

/// The policeman's run: the hero's stride at his own pace (19 frames), leaning harder into the chase,
/// the whistle in his lips and one arm reaching out for the hero's collar.
void paintPoliceman(FrameArt& a) {
  Pose p = figure::run(a.loop(), 26);
  const double swing = wave(a.loop());
  p.mouth = Mouth::Whistle;
  p.eyes = Eyes::Angry;
  p.nearArm = {84 - 8 * swing, 10};  // reaching, and pumping a little against the legs
  const double s = 1.85;
  const Xf at = figure::standingOn(p, Xf{a.w() / 2 - 18, 0, s}, a.h() - 1);
  figure::draw(a.c, figure::policeLook(), p, at, a.line());
}

/// The angler sitting on his upturned bucket at the quay's edge, his rod out over the water.
void paintAngler(FrameArt& a) {
  Canvas& c = a.c;
  const double s = 1.55, line = a.line();
  const double floor = a.h() - 1;
  const double bucketTop = floor - 58;
  poly(c, Xf{}, {{30, bucketTop}, {92, bucketTop}, {86, floor}, {36, floor}}, art::kBinGrey, line);
  c.rect(32, bucketTop + 10, 58, 6, shaded(art::kBinGrey));
  Pose p;
  p.nearLeg = {85, 80};
  p.farLeg = {75, 85};
  p.nearFoot = 5;
  p.farFoot = 5;
  p.tilt = 6;
  p.head = 8;
  p.eyes = Eyes::Closed;  // dozing over his line
  p.mouth = Mouth::Flat;
  p.nearArm = {75, 35};
  p.farArm = {65, 45};
  const Xf at{64, bucketTop - 4, s};
  figure::draw(c, figure::anglerLook(), p, at, line, [&](const figure::Skeleton& sk) {
    const Point butt{sk.farHand.x - 22, sk.farHand.y + 18};
    const Point tip{a.w() - 16, 30};
    const Point rod[] = {butt, tip};
    limb(c, Xf{}, rod, 3.5, art::kWoodDark, 2);
    const std::vector<Point> fishingLine =
        smoothPath(std::vector<Point>{tip, {tip.x + 4, 90}, {tip.x - 2, floor - 40}}, 6);
    c.line(fishingLine, kInk, 1.5);
    c.ellipse(tip.x - 2, floor - 40, 5, 6, art::kRed, kInk, 2);
  });
}

/// The prisoner: sitting against the wall with his ball and chain, and knocked flat by the runner.
void paintPrisoner(FrameArt& a) {
  Canvas& c = a.c;
  const bool struck = a.step == 1;
  const double s = 1.45, line = a.line(), floor = a.h() - 1;
  Pose p;
  if (!struck) {
    p.nearLeg = {88, 10};
    p.farLeg = {80, 20};
    p.nearFoot = 70;
    p.farFoot = 70;
    p.nearArm = {30, 60};
    p.farArm = {20, 60};
    p.tilt = -10;
    p.mouth = Mouth::Grin;
  } else {
    p.tilt = -80;
    p.head = 20;
    p.nearLeg = {70, 40};
    p.farLeg = {50, 60};
    p.nearArm = {150, 10};
    p.farArm = {40, 30};
    p.eyes = Eyes::Dazed;
    p.mouth = Mouth::Oh;
  }
  const Xf at{a.w() / 2 - (struck ? 0 : 20), floor - (struck ? 13 * s : 6 * s), s};
  const figure::Skeleton sk = figure::skeleton(p, at);
  // The chain from his ankle to the iron ball.
  const Point ball{a.w() - 40, floor - 16};
  c.line(sk.nearAnkle.x, sk.nearAnkle.y, ball.x, ball.y, kInk, 3);
  figure::draw(c, figure::prisonerLook(), p, at, line);
  c.ellipse(ball.x, ball.y, 16, 16, art::kInk, kInk, line);
  c.ellipse(ball.x - 5, ball.y - 5, 4, 4, art::kShadow);
  if (struck)
    for (int i = 0; i < 3; ++i)
      star(c, Xf{sk.head.x - 10 + i * 18.0, sk.head.y - 34 + (i % 2) * 8, 1}, 0, 0, 7, 3, 5, art::kYellow,
           kThinLine);
}

/// The beach's bathers, standing about: two ladies, a big lady, a boy with his bucket, a gentleman.
void paintBather(FrameArt& a) {
  const std::string_view n = a.name;
  figure::Look look = figure::ladyLook();
  Pose p;
  p.nearLeg = {6, 4};
  p.farLeg = {-6, 4};
  p.nearArm = {10, 20};
  p.farArm = {-10, 20};
  double s = a.h() / 125;
  if (n == "buenorra2.png") {
    look.shirt = art::kWater;
    look.trousers = art::kWater;
    look.hair = art::kInk;
    p.nearArm = {160, 30};  // waving
  } else if (n == "gorda.png") {
    look = figure::bigLadyLook();
    p.mouth = Mouth::Grin;
  } else if (n == "nino.png") {
    look = figure::childLook();
    s = a.h() / 122;
    p.nearArm = {40, 10};
  } else if (n == "senor.png") {
    look = figure::gentlemanLook();
    p.nearArm = {20, 60};
  }
  const Xf at = figure::standingOn(p, Xf{a.w() / 2 - 2, 0, s * 0.92}, a.h() - 1);
  figure::draw(a.c, look, p, at, a.line(), [&](const figure::Skeleton& sk) {
    if (n != "nino.png") return;
    a.c.roundedBox(sk.nearHand.x - 8, sk.nearHand.y, 16, 16, 3, art::kRed, kInk, 2);
  });
}

/// The piper walking along, playing his flute, notes rising over twelve frames.
void paintPiper(FrameArt& a) {
  Pose p = figure::walk(a.loop());
  p.nearArm = {70, 70};
  p.farArm = {80, 60};
  p.eyes = Eyes::Closed;
  p.mouth = Mouth::Flat;
  p.head = -6;
  const Xf at = figure::standingOn(p, Xf{a.w() / 2 - 20, 0, 1.6}, a.h() - 1);
  figure::draw(a.c, figure::piperLook(), p, at, a.line(), [&](const figure::Skeleton& sk) {
    const Point mouth{sk.head.x + sk.headRadius * 0.8, sk.head.y + sk.headRadius * 0.6};
    const Point end{mouth.x + 70, mouth.y + 14};
    const Point flute[] = {mouth, end};
    limb(a.c, Xf{}, flute, 5, art::kWood, a.line());
  });
  const double rise = a.loop();
  for (int i = 0; i < 2; ++i) {
    const double t = std::fmod(rise + i * 0.5, 1.0);
    const Xf note{a.w() - 50 + 20 * wave(t), 70 - 50 * t, 0.7};
    oval(a.c, note, 0, 0, 9, 6.5, kInk, 0, -22);
    const Point stem[] = {{8, -2}, {8, -30}};
    limb(a.c, note, stem, 3, kInk, 0);
  }
}

/// The robot: a boxy tin man on the walking stride, lights blinking, an antenna bobbing.
void paintRobot(FrameArt& a) {
  robot(a.c, Xf{a.w() / 2, 0, 1.5}, a.loop(), a.h() - 1, a.line());
}

}  // namespace

void robot(Canvas& c, const Xf& place, double t, double floorY, double line) {
  const double s = place.s;
  const int blink = static_cast<int>(t * 15);
  const Pose stride = figure::walk(t);
  const Xf at = figure::standingOn(stride, place, floorY);
  const figure::Skeleton sk = figure::skeleton(stride, at);
  auto leg = [&](Point knee, Point ankle, const Colour& colour) {
    const Point pts[] = {sk.pelvis, knee, ankle};
    limb(c, Xf{}, pts, 9 * s, colour, line);
    c.roundedBox(ankle.x - 10, ankle.y - 4, 26, 10, 3, colour, kInk, line);
  };
  leg(sk.farKnee, sk.farAnkle, art::kMetalDark);
  const Xf body{sk.pelvis.x, sk.pelvis.y, s};
  poly(c, body, {{-16, 2}, {16, 2}, {18, -40}, {-18, -40}}, art::kMetal, line);
  c.rect(body(-10, -32).x, body(-10, -32).y, 8 * s, 6 * s, (blink / 3) % 2 ? art::kRed : art::kYellow);
  c.rect(body(2, -32).x, body(2, -32).y, 8 * s, 6 * s, (blink / 3) % 2 ? art::kYellow : art::kRed);
  leg(sk.nearKnee, sk.nearAnkle, art::kMetal);
  poly(c, body, {{-13, -42}, {13, -42}, {13, -66}, {-13, -66}}, art::kMetal, line);
  eye(c, body, -5, -56, 4, 1, 0, 2);
  eye(c, body, 6, -56, 4, 1, 0, 2);
  const double bob = 2 * wave(t * 2);
  const Point antenna[] = {body(0, -66), body(bob, -80)};
  limb(c, Xf{}, antenna, 1.5, kInk, 0);
  oval(c, body, bob, -82, 3, 3, art::kRed, 2);
  const Point arm[] = {body(14, -36), body(18 + 10 * wave(t), -18), body(22 + 12 * wave(t), -4)};
  limb(c, Xf{}, arm, 6 * s, art::kMetal, line);
}

namespace {

constexpr SheetPainter kPainters[] = {
    {"sprites_policia", "poli", paintPoliceman},
    {"sprites_pescador", "pescador.png", paintAngler},
    {"sprites_nivel_5_obstaculos_decorativos", "preso", paintPrisoner},
    {"sprites_nivel_7_obstaculos_decorativos", "buenorra", paintBather},
    {"sprites_nivel_7_obstaculos_decorativos", "gorda.png", paintBather},
    {"sprites_nivel_7_obstaculos_decorativos", "nino.png", paintBather},
    {"sprites_nivel_7_obstaculos_decorativos", "senor.png", paintBather},
    {"sprites_flautista", "flautista", paintPiper},
    {"sprites_robot", "robot", paintRobot},
};

}  // namespace

std::span<const SheetPainter> peoplePainters() {
  return kPainters;
}

}  // namespace tools::sheetart
