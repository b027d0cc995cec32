// The hero in every sheet that draws him: the runner rows (run, jump, fall into a hole, crash, the
// cap that flies off), the walker, the rocket rider, the burnt hero, the pilot and the hunter. All of
// them are the one figure model posed frame by frame.
//
// Anchors. Every frame of a runner sheet is shown centred where the run frame was, so the figure is
// placed from the run's centre: the pelvis stays at the run's average place in the run, the jump and
// the fall, and the crash lies on the floor the game lays it on (30 px lower, since the crash sprite
// is moved down by that much).

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/Figure.hpp"
#include "tools/SheetArt.hpp"
#include "tools/SheetImages.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

using figure::Eyes;
using figure::Mouth;
using figure::Pose;

constexpr double kRunScale = 1.6;  ///< model units to pixels in a 210 x 210 run frame
constexpr double kRunBox = 210;
constexpr double kPelvisX = 101;   ///< the pelvis's place across the run frame: the body fills the hitbox
constexpr double kCrashDrop = 30;  ///< the crash sprite stands this much lower than the run's

bool has(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

/// The pelvis's average height in the run frame, measured from the run's own poses.
double runPelvisY() {
  static const double y = [] {
    double sum = 0;
    for (int i = 0; i < 20; ++i)
      sum += figure::standingOn(figure::run(i / 20.0), Xf{kPelvisX, 0, kRunScale}, kRunBox - 1).y;
    return sum / 20;
  }();
  return y;
}

/// The frame of reference with the pelvis where the run frame has it, in a box of this frame's size
/// centred on the run frame's centre.
Xf fromRun(const FrameArt& a, double scale = kRunScale) {
  return {kPelvisX + (a.w() - kRunBox) / 2, runPelvisY() + (a.h() - kRunBox) / 2, scale};
}

void paintRun(FrameArt& a) {
  const Pose p = figure::run(a.loop());
  const Xf at = figure::standingOn(p, fromRun(a), a.h() - 1);
  figure::draw(a.c, figure::heroLook(), p, at, a.line());
}

/// The arm's two angles that put its hand `reach` model units from the shoulder in the body's direction
/// `swing` (degrees from the down line, + forward), the elbow below the line.
figure::Joint reaching(double swing, double reach) {
  constexpr double kUpper = 18, kFore = 17;  // the figure's arm, in model units
  const double r = std::clamp(reach, std::abs(kUpper - kFore) + 1, kUpper + kFore);
  const double bend = std::acos((r * r - kUpper * kUpper - kFore * kFore) / (2 * kUpper * kFore));
  const double off = std::atan2(kFore * std::sin(bend), kUpper + kFore * std::cos(bend));
  return {swing - off * 180 / M_PI, bend * 180 / M_PI};
}

/// The jump, each frame shown with the pelvis where the run has it: the push off the ground (the back
/// leg driving, the front knee up, the arms thrown up), two tucked frames at the top that alternate
/// while the arms windmill, and the way down, the legs reaching for the ground: the far foot ahead, as
/// the run's frame that the landing plays has it.
void paintJump(FrameArt& a) {
  Pose p;
  switch (a.step) {
    case 0:
      p.tilt = 14;
      p.nearLeg = {80, 100};
      p.farLeg = {-11, 35};
      p.nearFoot = -15;
      p.farFoot = -45;        // the toes pointed as they leave the ground
      p.nearArm = {112, 20};  // swung up ahead of him
      p.farArm = {95, 30};
      p.head = -6;
      p.mouth = Mouth::Open;
      p.lookY = -0.5;
      break;
    case 1:
    case 2: {
      const bool second = a.step == 2;
      p.tilt = 5;
      p.nearLeg = {100, 150};  // the knees hugged up
      p.farLeg = {86, 146};
      p.nearFoot = 5;
      p.farFoot = 5;
      // The arms windmill, one up while the other is down, behind his head.
      p.nearArm = second ? figure::Joint(45, 40) : figure::Joint(128, 10);
      p.farArm = second ? figure::Joint(215, 10) : figure::Joint(-35, 30);
      p.headOver = true;
      p.mouth = Mouth::Grin;
      p.eyes = Eyes::Wide;
      break;
    }
    default:
      p.tilt = 10;
      p.farLeg = {50, 40};  // reaching ahead for the ground
      p.nearLeg = {0, 55};  // trailing, bent
      p.farFoot = 8;
      p.nearFoot = -35;
      p.nearArm = {75, 35};  // out for balance, against the legs
      p.farArm = {-45, 30};
      p.head = 4;
      p.mouth = Mouth::Oh;
      p.eyes = Eyes::Wide;
      p.lookY = 1;
      break;
  }
  figure::draw(a.c, figure::heroLook(), p, fromRun(a), a.line());
}

/// Into the hole: the cap has flown off (it is its own sprite). The first frame drops with the arms
/// flung up. The second is the plunge that the fall stretches and takes down: feet first, straight as a
/// pencil, toes pointed, one hand holding his nose, eyes shut and hair on end, the air streaming past
/// above and beside him.
void paintFall(FrameArt& a) {
  Pose p;
  p.hat = false;
  p.lookX = 0;
  const Xf at = fromRun(a);
  if (a.steps > 1 && a.step == 0) {
    p.eyes = Eyes::Wide;
    p.mouth = Mouth::Oh;
    p.lookY = -1;
    p.headOver = true;  // the arms go up behind his head
    p.nearLeg = {30, 70};
    p.farLeg = {-10, 40};
    p.nearArm = {135, -10};
    p.farArm = {215, 10};
    figure::draw(a.c, figure::heroLook(), p, at, a.line());
    return;
  }
  p.stretch = 1.06;
  p.eyes = Eyes::Closed;
  p.mouth = Mouth::Flat;
  p.nearLeg = {3, 4};
  p.farLeg = {-3, 4};
  p.nearFoot = -60;
  p.farFoot = -55;
  p.farArm = {-6, 8};  // pressed to his side
  // The near hand on his nose's root, its tip sticking out beyond his fingers.
  const figure::Skeleton unarmed = figure::skeleton(p, at);
  const Point nose{unarmed.head.x + 11 * at.s, unarmed.head.y + 3 * at.s};
  const double dx = (nose.x - unarmed.shoulder.x) / at.s,
               dy = (nose.y - unarmed.shoulder.y) / (at.s * p.stretch);
  p.nearArm = reaching(std::atan2(dx, dy) * 180 / M_PI, std::hypot(dx, dy));
  figure::draw(a.c, figure::heroLook(), p, at, a.line());
  // The streaks: over his head up to the frame's kept top, and beside his body.
  const figure::Skeleton s = figure::skeleton(p, at);
  const double top = a.h() / 16 + 6, crown = s.head.y - s.headRadius - 14;
  for (double off : {-16.0, 0.0, 16.0})
    if (crown - top > 12)
      stroke(a.c, Xf{}, {{s.head.x + off, crown}, {s.head.x + off, top + (off == 0 ? 0 : 14)}}, 2.6);
  for (double off : {-34.0, 38.0})
    stroke(a.c, Xf{}, {{s.pelvis.x + off, s.pelvis.y - 4}, {s.pelvis.x + off, s.shoulder.y - 30}}, 2);
}

/// Knocked flat on his back, feet in the air, stars over his head; the second frame kicks, the third
/// blinks.
void paintCrash(FrameArt& a) {
  const int k = a.step % 3;
  Pose p;
  p.tilt = -90;
  p.head = 12;
  p.eyes = k == 2 ? Eyes::Closed : Eyes::Dazed;
  p.mouth = k == 1 ? Mouth::Oh : Mouth::Flat;
  p.nearLeg = k == 1 ? figure::Joint{85, 50} : figure::Joint{70, 80};
  p.farLeg = k == 1 ? figure::Joint{60, 80} : figure::Joint{90, 40};
  p.nearFoot = 10;
  p.farFoot = 10;
  p.nearArm = {-8, 25};
  p.farArm = {125, 30};
  const double floor = a.h() / 2 + (kRunBox - 1 - kRunBox / 2) - kCrashDrop;
  const Xf at{a.w() / 2 + 8, floor - 13.5 * kRunScale, kRunScale * 0.92};
  figure::draw(a.c, figure::heroLook(), p, at, a.line());
  // A ring of little stars turning over his head.
  const figure::Skeleton s = figure::skeleton(p, at);
  for (int i = 0; i < 3; ++i) {
    const double turn = i / 3.0 + k * 0.11;
    const Xf ring{s.head.x + 6, s.head.y - 50, 1};
    star(a.c, ring, 20 * waveCos(turn), 6 * wave(turn), 6, 2.6, 5, art::kYellow, kThinLine);
  }
}

void paintCap(FrameArt& a) {
  figure::cap(a.c, figure::heroLook(), Xf{a.w() / 2 - 6, a.h() / 2 + 14, 2.1}, a.line());
}

/// Walking along, for the strolling rows; the whole stride over the run's frames.
void paintWalk(FrameArt& a) {
  Pose p = figure::walk(a.loop());
  p.mouth = Mouth::Smile;
  const Xf at = figure::standingOn(p, Xf{a.w() / 2 - 4, 0, kRunScale}, a.h() - 1);
  figure::draw(a.c, figure::heroLook(), p, at, a.line());
}

/// Standing still, looking about and breathing; a loop.
void paintIdle(FrameArt& a) {
  Pose p;
  const double t = a.loop();
  p.nearLeg = {6, 4};
  p.farLeg = {-6, 4};
  p.nearArm = {6 + 4 * wave(t), 15};
  p.farArm = {-6 - 4 * wave(t), 15};
  p.head = 6 * wave(t);
  p.lookX = waveCos(t);
  p.eyes = a.step == 3 ? Eyes::Closed : Eyes::Open;
  p.tilt = 1.5 * wave(t);
  const Xf at = figure::standingOn(p, Xf{a.w() / 2 - 4, 0, kRunScale}, a.h() - 1);
  figure::draw(a.c, figure::heroLook(), p, at, a.line());
}

// --- the rocket rider --------------------------------------------------------------------------------
//
// The rocket is its own sprite, drawn over the hero: centred 20 px left of and above the hero frame's
// centre, turned 51 degrees in the launch and 44 in the flight. The hero sits astride its upper side,
// towards the tail, so his feet hang below it; the first frame also draws the rocket itself, exactly
// where the sprite will show it, so the change at ignition does not jump.

constexpr double kRiderScale = 0.95;

struct Mount {
  Point centre;    ///< the rocket's centre in the hero frame
  double degrees;  ///< its turn
  Point along(double ahead, double above) const {
    const double r = degrees * M_PI / 180;
    const Point axis{std::sin(r), -std::cos(r)}, up{-std::cos(r), -std::sin(r)};
    return {centre.x + axis.x * ahead + up.x * above, centre.y + axis.y * ahead + up.y * above};
  }
};

Mount mountOf(const FrameArt& a, double degrees) {
  return {{a.w() / 2 - 20, a.h() / 2 - 20}, degrees};
}

void paintRider(FrameArt& a) {
  const bool launch = a.step < 2;
  const Mount m = mountOf(a, launch ? 51 : 44);
  // Sitting on the rocket's upper side: the thighs straddle it (the rocket hides them) and the shins
  // hang below it.
  const Point seat = m.along(-32, 19);
  Pose p;
  p.nearLeg = {62, 58};
  p.farLeg = {56, 62};
  p.nearFoot = 10;
  p.farFoot = 10;
  const Point grip = m.along(6, 14);
  if (launch) {
    p.tilt = 6;
    p.mouth = Mouth::Grin;
    p.nearArm = {62, 8};
    p.farArm = {55, 15};
  } else if (a.step < 5) {  // thrust: pressed back, gripping hard, the cap's peak flapping
    const int k = a.step - 2;
    p.tilt = -14 + k;
    p.head = 10;
    p.mouth = Mouth::Grit;
    p.eyes = Eyes::Squint;
    p.nearArm = {74, -4};
    p.farArm = {66, 4};
    (void)grip;
  } else {  // glide: sitting back, arms out like wings, enjoying it
    const double t = (a.step - 5) / 2.0;
    p.tilt = -30;
    p.head = 18;
    p.mouth = Mouth::Smile;
    p.eyes = Eyes::Closed;
    p.nearArm = {118 + 26 * t, -20};
    p.farArm = {100 + 20 * t, -16};
  }
  const Xf at{seat.x, seat.y, kRiderScale};
  const figure::Look look = figure::heroLook();
  figure::draw(a.c, look, p, at, a.line());
  if (a.step >= 2 && a.step < 5) {
    // Wind lines streaming past him.
    const int k = a.step - 2;
    for (int i = 0; i < 3; ++i) {
      const double y = 30 + i * 16 + k * 5;
      stroke(a.c, Xf{}, {{4.0 + k * 3, y}, {28.0 + k * 3, y - 5}}, 2.2);
    }
  }
  if (a.step == 0) rocket(a.c, Xf{m.centre.x, m.centre.y, 1, m.degrees}, a.line(), 0, 0);
}

/// The hero after the engine blew up under him: sitting in a heap, blackened, his hair on end and
/// smoke rising, blinking out of the soot.
void paintBurnt(FrameArt& a) {
  figure::Look look = figure::heroLook();
  for (Colour* c : {&look.shirt, &look.trousers, &look.skin, &look.shoes, &look.hat, &look.hatTrim})
    *c = mix(*c, art::kInk, 0.72);
  Pose p;
  p.nearLeg = {80, 70};
  p.farLeg = {70, 80};
  p.nearArm = {10, 30};
  p.farArm = {-10, 30};
  p.tilt = -8;
  p.eyes = Eyes::Wide;
  p.mouth = Mouth::Flat;
  const double s = 0.95;
  const Xf at{a.w() / 2 - 8, a.h() - 1 - 6 * s, s};
  for (int i = 0; i < 3; ++i)
    smokePuff(a.c, Xf{a.w() / 2 + 18.0 + i * 9, 30.0 - i * 10, 1}, 9 - i * 1.5, art::kShadow, a.line());
  figure::draw(a.c, look, p, at, a.line());
}

// --- the pilot and the hunter (the dormant minigames) ------------------------------------------------

/// The pilot in his seat, as the helicopter's bubble shows him: the scene sets his sprite 62 px ahead
/// of the body's centre and 17 above it and draws the body over him, so he sits where the body's
/// seat is, in the left part of his frame, his legs hidden by the tub. The second frame waves.
void paintPilot(FrameArt& a) {
  constexpr double kAheadOfBody = 62, kAboveBody = 17;
  const Xf seat = helicopterSeat(Xf{a.w() / 2 - kAheadOfBody, a.h() / 2 + kAboveBody, 1});
  Pose p;
  p.nearLeg = {50, 110};  // sitting, his legs inside the tub
  p.farLeg = {45, 105};
  p.nearArm = {25, 90};  // on the stick, inside the glass
  p.farArm = a.step == 0 ? figure::Joint{30, 85} : figure::Joint{165, 20};
  p.mouth = a.step == 0 ? Mouth::Smile : Mouth::Grin;
  figure::draw(a.c, figure::heroLook(), p, seat, kThinLine);
}

/// Falling out of the broken helicopter, tumbling over four frames.
void paintPilotFalling(FrameArt& a) {
  Pose p;
  p.hat = a.step < 2;
  p.eyes = Eyes::Wide;
  p.mouth = Mouth::Oh;
  p.tilt = 35 + 90 * a.step;
  p.nearLeg = {30, 60};
  p.farLeg = {-20, 40};
  p.nearArm = {150, 20};
  p.farArm = {120, 40};
  figure::draw(a.c, figure::heroLook(), p, Xf{a.w() / 2, a.h() / 2 + 10, 0.95}, a.line());
}

/// Aiming the shotgun, facing left, where the hunt aims: the first frame is the kick of a shot, the
/// next five aim into the five sectors of the sky, from low on his left to straight up and over. The
/// hunt puts its gun smoke at a sector's offset from the frame's centre, so each sector's muzzle is
/// drawn there (the last one as high as the frame's kept box allows). The stock rests on his shoulder
/// with his cheek on it: his head is drawn over the gun and the near arm, whose hand holds the barrel
/// beyond his face.
void paintHunter(FrameArt& a) {
  struct Muzzle {
    double dx, dy;
  };
  constexpr Muzzle kMuzzles[] = {{-105, -50}, {-100, -69}, {-78, -93}, {-40, -115}, {5, -127}};
  constexpr double kScale = 1.7, kShoulderX = 108;  // his shoulder where the first pass had it
  const bool kick = a.step == 0;
  Pose p;
  p.nearLeg = {18, 6};  // the near foot forward, the far one back, braced
  p.farLeg = {-16, 6};
  p.tilt = kick ? -12 : -4;  // leaning back, more so in the kick
  p.eyes = kick ? Eyes::Closed : Eyes::Squint;
  p.mouth = kick ? Mouth::Oh : Mouth::Grit;
  p.headOver = true;
  Xf at = figure::standingOn(p, Xf{kShoulderX, 0, kScale, 0, true}, a.h() - 1);
  at.x += kShoulderX - figure::skeleton(p, at).shoulder.x;
  const Point shoulder = figure::skeleton(p, at).shoulder;
  // The gun's line, from his shoulder to the sector's muzzle. The kick follows every shot whatever
  // its sector: it throws up the lowest aim, the one the weeds' targets mostly take.
  const Muzzle m = kMuzzles[kick ? 0 : std::clamp(a.step - 1, 0, 4)];
  const double top = a.h() / 16 + 4;  // the kept box's top, and room for the barrel's rim
  Point muzzle{a.w() / 2 + m.dx, std::max(top, a.h() / 2 + m.dy)};
  double length = std::hypot(muzzle.x - shoulder.x, muzzle.y - shoulder.y);
  double elevation = std::atan2(shoulder.y - muzzle.y, shoulder.x - muzzle.x) * 180 / M_PI;
  if (kick) {
    elevation += 6;  // the recoil, small enough that the smoke still leaves the muzzle
    length -= 4;
  }
  const double r = elevation * M_PI / 180;
  const Point dir{-std::cos(r), -std::sin(r)};
  muzzle = {shoulder.x + dir.x * length, shoulder.y + dir.y * length};
  p.head = -std::min(elevation, 60.0) * 0.3;  // looking up along the gun
  p.lookY = -std::min(1.0, elevation / 60);
  const double gun = 90 + elevation - p.tilt;  // in the body's frame, from its down line
  p.farArm = reaching(gun, 12 / kScale);       // the trigger hand, behind the stock
  p.nearArm = reaching(gun, 56 / kScale);      // under the barrel, the arm nearly straight
  figure::draw(a.c, figure::heroLook(), p, at, a.line(), [&](const figure::Skeleton& s) {
    auto along = [&](double d) { return Point{s.shoulder.x + dir.x * d, s.shoulder.y + dir.y * d}; };
    const Point stock[] = {along(-14), along(30)};
    limb(a.c, Xf{}, stock, 9, art::kWoodDark, a.line());
    const Point barrel[] = {along(26), muzzle};
    limb(a.c, Xf{}, barrel, 5, art::kMetalDark, a.line());
  });
}

/// Every hero frame, told apart by its run's name.
void paintHero(FrameArt& a) {
  const std::string run = frameRun(std::string(a.name));
  if (has(run, "corre")) return paintRun(a);
  if (has(run, "salta")) return paintJump(a);
  if (has(run, "choca")) return paintCrash(a);
  if (has(run, "caminando")) return paintWalk(a);
  if (has(run, "parado")) return paintIdle(a);
  if (has(run, "cae")) return paintFall(a);
  if (has(run, "gorra")) return paintCap(a);
}

constexpr SheetPainter kPainters[] = {
    {"sprites_nivel_1_bruvelo", "*", paintHero},
    {"sprites_nivel_3_bruvelo", "*", paintHero},
    {"sprites_nivel_5_bruvelo", "*", paintHero},
    {"sprites_nivel_7_bruvelo", "*", paintHero},
    {"sprites_nivel_9_bruvelo", "*", paintHero},
    {"sprites_nivel_10_bruvelo", "*", paintHero},
    {"sprites_nivel_4_notas", "bruvelo_caminandoN04", paintWalk},
    {"sprites_nivel_6_bruvelo", "bruvelo_cohete", paintRider},
    {"sprites_nivel_6_bruvelo_explosion", "bruvelo_choca0001.png", paintBurnt},
    {"sprites_helicoptero", "bruveloHeli", paintPilot},
    {"sprites_helicoptero", "bruveloHeliRoto", paintPilotFalling},
    {"sprites_disparos", "bruvelo_dispara2", paintHunter},
};

}  // namespace

std::span<const SheetPainter> heroPainters() {
  return kPainters;
}

}  // namespace tools::sheetart
