// The animals: the octopus and its whip, the leaping fish, ducks in flight (and plucked, and their
// feathers), the big ducks, the bee swarm, the cow and the donkey, sheep near and far, cats, mice, the
// pterodactyl, the crow and the hunter's dog.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/SheetArt.hpp"
#include "tools/SheetThings.hpp"

namespace tools::sheetart {

namespace {

const Colour kOctopus = art::kLilac;
const Colour kFishSkin = art::kOrange;
const Colour kCowWhite = art::kFleece;
const Colour kPlucked = Colour::rgb(246, 190, 186);
const Colour kBee = art::kYellow;
const Colour kCat = Colour::rgb(64, 64, 72);
const Colour kGinger = Colour::rgb(232, 150, 70);
const Colour kMouse = art::kShadow;
const Colour kSheepFace = Colour::rgb(96, 84, 80);  ///< a dark face and legs, not the ink's black
const Colour kCrow = Colour::rgb(44, 44, 54);

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

/// A tapering tentacle along a curve: `from` its base, the first segment at `degrees` (0 right, 90
/// down), each next one turned by `curl`, `length` in all; suckers along its underside.
Point tentacle(Canvas& c, const Xf& at, Point from, double degrees, double curl, double length, double base,
               double tip, const Colour& colour, double line, bool suckers) {
  constexpr int kSegments = 16;
  std::vector<Point> centre{from};
  double ang = degrees;
  for (int i = 0; i < kSegments; ++i) {
    const double r = ang * M_PI / 180;
    const Point p = centre.back();
    centre.push_back({p.x + std::cos(r) * length / kSegments, p.y + std::sin(r) * length / kSegments});
    ang += curl;
  }
  std::vector<Point> left, right;
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const Point a = centre[i > 0 ? i - 1 : 0], b = centre[std::min(i + 1, centre.size() - 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double half = lerp(base, tip, double(i) / kSegments) / 2;
    left.push_back({centre[i].x - dy / len * half, centre[i].y + dx / len * half});
    right.push_back({centre[i].x + dy / len * half, centre[i].y - dx / len * half});
  }
  std::vector<Point> outline = left;
  outline.insert(outline.end(), right.rbegin(), right.rend());
  poly(c, at, outline, colour, line);
  if (suckers) {
    for (std::size_t i = 2; i + 2 < left.size(); i += 2) {
      const double size = lerp(base, tip, double(i) / kSegments) * 0.18;
      const Point p{(left[i].x * 3 + centre[i].x) / 4, (left[i].y * 3 + centre[i].y) / 4};
      oval(c, at, p.x, p.y, size, size, mix(colour, art::kWhite, 0.45), std::max(1.0, line * 0.5));
    }
  }
  return at(centre.back());
}

// --- the octopus ------------------------------------------------------------------------------------------

/// How the whip stands at one frame of the octopus's sheet: its first angle, its curl, its length,
/// the body's lean and how fierce the face looks.
struct Whip {
  double degrees, curl, length, lean, anger;
  bool crack;
};

/// Frames 1 to 7 rear back and raise the whip over the head (the idle sways play some of them forward
/// and back), 8 to 12 lash it out to the right, 13 to 18 bring it back to where frame 1 has it; 19 is
/// the octopus at rest, its eyes half shut.
Whip whipAt(int frame) {
  const Whip rest{-62, 8, 200, 0, 0, false};
  const Whip raised{-86, -4.5, 250, -10, 1, false};
  const Whip lashed{-4, 0.6, 300, 8, 1, true};
  auto blend = [](const Whip& a, const Whip& b, double t) {
    t = ease(t);
    return Whip{lerp(a.degrees, b.degrees, t), lerp(a.curl, b.curl, t),   lerp(a.length, b.length, t),
                lerp(a.lean, b.lean, t),       lerp(a.anger, b.anger, t), false};
  };
  if (frame <= 7) return blend(rest, raised, (frame - 1) / 6.0);
  if (frame <= 10) {
    Whip w = blend(raised, lashed, (frame - 7) / 3.0);
    w.crack = frame == 10;
    return w;
  }
  if (frame <= 12) {
    Whip w = lashed;
    w.crack = frame == 11;
    return w;
  }
  if (frame <= 18) return blend(lashed, rest, (frame - 12) / 6.0);
  Whip w = rest;
  w.anger = -1;
  return w;
}

}  // namespace

void octopus(Canvas& c, const Xf& at, int frame, double line, double tipLimit,
             std::optional<double> waterline) {
  const Whip whip = whipAt(frame);
  const Xf body = at.at(0, 0, whip.lean);
  // The whip starts from the body's right side; raised, it shows over the head from behind.
  auto drawWhip = [&] {
    return tentacle(c, body, {84, -22}, whip.degrees, whip.curl, whip.length / 1.25, 34, 7, kOctopus, line,
                    true);
  };
  // The other arms, curling out into the water under the body.
  for (int i = 0; i < 6; ++i) {
    const double k = i / 5.0;
    const double sway = 8 * std::sin(frame * 0.6 + i * 1.7);
    const double out = (k - 0.5) * 2;  // -1 far left to 1 far right
    tentacle(c, body, {-60 + 120 * k, -14}, 90 - out * 55 + sway, out * 9, 82, 32, 9,
             i % 2 ? shaded(kOctopus) : kOctopus, line, i % 2 == 0);
  }
  const std::vector<Point> mantle = smoothLoop(
      std::vector<Point>{
          {-92, 0}, {-104, -96}, {-74, -190}, {0, -226}, {74, -190}, {104, -98}, {92, 0}, {0, 16}},
      6);
  toned(c, body, mantle, toneOf(kOctopus), std::vector<Point>{{-130, -60}, {-50, -30}, {-30, 40}, {-130, 40}},
        line);
  spot(c, body, 40, -166, 18, 11, mix(kOctopus, art::kWhite, 0.35), -30);
  for (double sx : {-50.0, -20.0, 62.0}) spot(c, body, sx, -120 + sx * 0.2, 6, 5, shaded(kOctopus, 0.88));
  // The face, looking at the hero on the right.
  for (double ex : {-6.0, 50.0}) {
    oval(c, body, ex, -100, 22, 26, art::kWhite, line);
    spot(c, body, ex + 9, -96, 10, 12, kInk);
    spot(c, body, ex + 12, -102, 3, 3, art::kWhite);
    const double inner = ex < 20 ? 1 : -1;  // the brow's end nearer the nose
    if (whip.anger > 0) {
      const double dip = 16 * whip.anger;
      stroke(c, body, {{ex - 22 * inner, -134}, {ex + 22 * inner, -134 + dip}}, line * 1.6);
    } else if (whip.anger < 0) {
      patch(c, body, {{ex - 23, -100}, {ex + 23, -100}, {ex + 23, -128}, {ex - 23, -128}}, kOctopus);
      stroke(c, body, {{ex - 22, -100}, {ex + 22, -100}}, line);
    }
  }
  if (whip.anger > 0.5) {
    oval(c, body, 22, -50, 16, 10, shaded(art::kRed, 0.55), line);
  } else {
    stroke(c, body, {{6, -54}, {22, -46}, {38, -54}}, line);
  }
  if (waterline) {
    // Under the water: nothing of the body shows; a foam ring where it breaks the surface, with a few
    // ripples running off it.
    const double y = *waterline;
    c.setErasing(true);
    c.rect(-1e4, y, 2e4, 2e4, kInk);
    c.setErasing(false);
    std::vector<Point> foam;
    for (int i = 0; i <= 16; ++i) {
      const double u = -118 + 236 * i / 16.0;
      const Point p = body(u, 0);
      foam.push_back({p.x, y - 2 - 3 * at.s * (1 + std::sin(i * 1.9 + frame * 0.8))});
    }
    c.line(foam, kInk, 7 * at.s + 2 * line);
    c.line(foam, art::kFoam, 7 * at.s);
    for (const double u : {-150.0, 146.0}) {
      const Point p = body(u, 0);
      c.arc(p.x, y, 10 * at.s, 200, 340, art::kFoam, 2.5 * at.s);
    }
  }
  const Point tip = drawWhip();
  if (whip.crack)
    star(c, Xf{std::min(tip.x, tipLimit), tip.y, 1}, 0, 0, 26 * at.s / 1.25, 11 * at.s / 1.25, 8,
         art::kYellow, line, frame * 11);
}

namespace {

/// The runner's octopus is shown in front of the waterside's quay, its body's base (frame y 330) on
/// the quay's top edge (the big one; the small one further out, in the water), and its sheet of water
/// lies off the screen: so it swims in its own frame, cut off at its base, the quay and the harbour
/// showing below.
void paintOctopus(FrameArt& a) {
  constexpr double kBase = 330;
  octopus(a.c, Xf{190, kBase, 1.25}, a.step + 1, a.line(), a.w() - 34, kBase + 2);
}

// --- the fish ----------------------------------------------------------------------------------------------

/// The fish leaps head first, so its frames face left (the game turns it up as it leaves the water);
/// its tail flaps over the three frames.
void paintFish(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  fish(a.c, Xf{k.x + k.width / 2.0 - 4, k.y + k.height / 2.0 + 4, 0.84, 0, true}, a.step - 1, a.pen());
}

// --- ducks ----------------------------------------------------------------------------------------------

void paintDuck(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  duck(a.c, Xf{k.x + k.width / 2.0, k.y + k.height / 2.0 + 8, 1}, a.loop(), a.run() == "pato2", a.line());
}

/// A duck plucked bare by a hit, tumbling over itself.
void paintPluckedDuck(FrameArt& a) {
  const Xf at = Xf{a.w() / 2, a.h() / 2 + 2, 1}.at(0, 0, (a.step - 1) * 25);
  oval(a.c, at, 0, 2, 22, 13, kPlucked, a.line());
  oval(a.c, at, -20, -8, 9, 8, kPlucked, a.line());
  poly(a.c, at, {{-27, -8}, {-38, -5}, {-27, -3}}, art::kOrange, a.line());
  stroke(a.c, at, {{-22, -12}, {-18, -8}}, 2);
  stroke(a.c, at, {{-18, -12}, {-22, -8}}, 2);
  for (int i = 0; i < 2; ++i) stroke(a.c, at, {{-4.0 + i * 10, 14}, {-6.0 + i * 10, 22}}, 3, art::kOrange);
}

/// A feather, turning as it drifts down.
void paintFeather(FrameArt& a) {
  const Xf at = Xf{a.w() / 2, a.h() / 2, 1}.at(0, 0, (a.step - 1) * 14);
  poly(a.c, at, smoothLoop(std::vector<Point>{{-13, 0}, {-4, -4}, {12, -2}, {12, 2}, {-4, 4}}, 4),
       art::kWhite, kThinLine);
  stroke(a.c, at, {{-14, 0}, {12, 0}}, 1.2, art::kShadow);
}

/// The big ducks of the fields, chasing the hero (so facing right), beating their wings.
void paintBigDuck(FrameArt& a) {
  const sheets::Rect& k = a.frame.spriteColorRect;
  const Xf at{k.x + k.width / 2.0, k.y + k.height / 2.0 + 10, 1.9, 0, true};
  duck(a.c, at, a.loop(), a.run() == "pato2", a.line());
}

// --- bees -----------------------------------------------------------------------------------------------

/// A swarm of bees circling, a loop of six frames: each bee goes one whole way round.
void paintBees(FrameArt& a) {
  const double t = a.loop();
  const double cx = 60, cy = 64;
  struct Orbit {
    double rx, ry, phase;
  };
  constexpr Orbit kOrbits[] = {{36, 22, 0}, {30, 34, 0.2}, {40, 30, 0.45}, {22, 18, 0.65}, {34, 40, 0.85}};
  for (const Orbit& o : kOrbits) {
    const double ang = 2 * M_PI * (t + o.phase);
    const double x = cx + o.rx * std::cos(ang), y = cy + o.ry * std::sin(ang);
    const bool facingLeft = -std::sin(ang) < 0;
    const Xf bee{x, y, 1, 0, facingLeft};
    const bool up = a.step % 2 == 0;
    oval(a.c, bee, -2, up ? -10 : -6, 7, 4, withAlpha(art::kWhite, 1), kThinLine, up ? -40 : -10);
    oval(a.c, bee, 0, 0, 10, 7, kBee, kThinLine);
    patch(a.c, bee, {{-4, -7}, {-1, -7}, {-1, 7}, {-4, 7}}, kInk);
    patch(a.c, bee, {{2, -7}, {5, -7}, {5, 7}, {2, 7}}, kInk);
    poly(a.c, bee, {{-10, 0}, {-15, -1.5}, {-10, 2}}, kInk, 0);
    spot(a.c, bee, 8, -2, 1.6, 1.6, kInk);
  }
}

// --- farm animals ---------------------------------------------------------------------------------------

/// A four-legged body: a barrel on legs, facing right, feet on the floor.
struct Beast {
  Xf at;
  double length, height, legLength;
  Colour coat;
};

void legsOf(Canvas& c, const Beast& b, double front, double back, double line, bool far) {
  const Colour coat = far ? shaded(b.coat) : b.coat;
  const double half = b.length / 2;
  const Point hips[] = {{-half + 14, 0}, {half - 14, 0}};
  const double swings[] = {back, front};
  for (int i = 0; i < 2; ++i) {
    const double r = swings[i] * M_PI / 180;
    const Point knee{hips[i].x + std::sin(r) * b.legLength * 0.5,
                     hips[i].y + std::cos(r) * b.legLength * 0.5};
    const Point hoof{knee.x + std::sin(r * 0.5) * b.legLength * 0.5,
                     knee.y + std::cos(r * 0.5) * b.legLength * 0.5};
    limb(c, b.at, std::vector<Point>{{hips[i].x + (far ? 6 : 0), hips[i].y}, knee, hoof}, 11, coat, line);
    oval(c, b.at, hoof.x + 2, hoof.y, 7, 4, kInk, 0);
  }
}

void barrel(Canvas& c, const Beast& b, double line) {
  const double half = b.length / 2;
  toned(c, b.at,
        smoothLoop(std::vector<Point>{{-half, -b.height * 0.4},
                                      {-half * 0.6, -b.height},
                                      {half * 0.6, -b.height},
                                      {half, -b.height * 0.5},
                                      {half * 0.7, 4},
                                      {-half * 0.7, 4}},
                   6),
        toneOf(b.coat), std::vector<Point>{{-half * 2, -8}, {half * 2, -14}, {half * 2, 20}, {-half * 2, 20}},
        line);
}

/// The cow: standing, then butted (two frames that rock forward and back: hooves up, stars).
void paintCow(FrameArt& a) {
  cow(a.c, Xf{a.w() / 2 - 20, a.h() - 62, 1.3}, a.step, a.line());
}

/// The donkey: standing, then struck: it rears and kicks its hind legs out.
void paintDonkey(FrameArt& a) {
  donkey(a.c, Xf{a.w() / 2 - 20, a.h() - 66, 1.25}, a.step, a.line());
}

void paintSheep(FrameArt& a) {
  const std::string_view n = a.name;
  if (n == "ovejaslejanas.png") {
    for (int i = 0; i < 4; ++i)
      sheep(a.c, Xf{30.0 + i * 52, a.h() - 2 - (i % 2) * 8, 0.8}, penFor(a.role, kThinLine));
    return;
  }
  const double s = n == "oveja.png" ? 1.9 : 0.8;
  sheep(a.c, Xf{a.w() / 2 - 8 * s, a.h() - 1, s}, n == "oveja.png" ? a.pen() : penFor(a.role, kThinLine));
}

// --- cats and mice --------------------------------------------------------------------------------------

/// The wall's cats sit up or stretch; the waterside's lies along the quay washing a paw.
void paintCat(FrameArt& a) {
  const std::string_view n = a.name;
  if (a.module == "sprites_nivel_1_obstaculos_decorativos") {
    cat(a.c, Xf{58, a.h() - 1, 0.85}, 1, kGinger, a.pen());
  } else if (n == "gato2.png") {
    cat(a.c, Xf{a.w() / 2 + 4, a.h() - 1, 1.0}, 2, kCat, a.pen());
  } else {
    cat(a.c, Xf{a.w() / 2 + 10, a.h() - 1, 1.0}, 0, kCat, a.pen());
  }
}

/// A mouse scurrying: two drawings, legs apart and together.
void paintMouse(FrameArt& a) {
  const Xf at{a.w() / 2, a.h() - 2, 1, 0, true};
  const double lift = a.step ? 3 : 0;
  const Pen pen = penFor(a.role, kThinLine);
  stroke(a.c, at, {{-12, -6}, {-18, -10}, {-19, -4}}, 1.8, pen.paint(art::kPink));
  oval(a.c, at, 0, -8, 11, 6, kMouse, pen);
  oval(a.c, at, 11, -11, 6, 5, kMouse, pen);
  oval(a.c, at, 7, -17, 4, 4, art::kPink, pen);
  spot(a.c, at, 13, -12, 1.4, 1.4, pen.ink(pen.paint(kMouse)));
  for (double x : {-5.0, 5.0}) detail(a.c, at, {{x, -3}, {x + (a.step ? lift : -lift), 0}}, 2, pen, kMouse);
}

// --- wild creatures -------------------------------------------------------------------------------------

/// The pterodactyl: five frames of one wing beat, then hit (stars, a beak agape) and falling (wings
/// folded, turned over). All keep inside the box the second frame's trim leaves, so nothing jumps.
void paintPterodactyl(FrameArt& a) {
  pterodactyl(a.c, Xf{64, 56, 1.08, 0, true}, a.step / 5.0, a.step < 5 ? 0 : a.step - 4, a.line());
}

/// A bird in flight facing -x, its wings at `flap` of one beat; ducks and the crow.
void bird(Canvas& c, const Xf& at, double flap, const Colour& body, const Colour& head, const Colour& beak,
          double line) {
  // The beat's phase is offset, so the wing's way down and way up differ and no two frames match.
  const double wing = 22 * waveCos(flap + 0.07);
  const Xf f{at.x, at.y + 2 * at.s * wave(flap + 0.07), at.s, at.deg, !at.mirror};
  poly(c, f, {{-4, -4}, {-14, -10 - wing}, {-26, -16 - wing * 1.2}, {6, -6}}, shaded(body), line);
  oval(c, f, 0, 0, 20, 11, body, line);
  poly(c, f, {{-18, -2}, {-30, -8}, {-24, 4}}, body, line);
  oval(c, f, 18, -10, 9, 8, head, line);
  poly(c, f, {{24, -12}, {36, -8}, {24, -5}}, beak, line);
  spot(c, f, 20, -12, 1.8, 1.8, head.r + head.g + head.b < 0.6 ? art::kWhite : kInk);
  poly(c, f, {{-2, -2}, {-8, -8 - wing * 0.9}, {-20, -12 - wing * 1.3}, {10, -4}}, body, line);
}

/// The crow of the earlier game, flapping.
void paintCrow(FrameArt& a) {
  bird(a.c, Xf{a.w() / 2, a.h() / 2 + 14, 2.6}, 0.1, kCrow, kCrow, art::kMetal, a.line());
}

/// The hunter's dog sitting up (without its tail, which is a sprite of its own), barking in three
/// frames, and its tail wagging in four.
void paintDog(FrameArt& a) {
  dog(a.c, Xf{a.w() / 2, a.h() - 1, 1.45},
      a.module == "sprites_disparos" && a.run() == "perro_ladrando" ? a.step + 1 : 0, a.line());
}

void paintTail(FrameArt& a) {
  const double wag = -40 + 26 * a.step;
  const Xf at = Xf{14, a.h() - 14, 1}.at(0, 0, wag);
  const Point tail[] = {{0, 0}, {10, -20}, {16, -40}};
  limb(a.c, at, tail, 8, art::kWood, a.line());
}

constexpr SheetPainter kPainters[] = {
    {"sprites_pulpo", "pulpo", paintOctopus},
    {"sprites_pez", "pez", inLane<paintFish>},
    {"sprites_patos", "pato", paintDuck},
    {"sprites_patos", "pato2", paintDuck},
    {"sprites_patos", "pato_rev", paintPluckedDuck},
    {"sprites_patos", "pluma", paintFeather},
    {"sprites_patos_grandes", "*", paintBigDuck},
    {"sprites_abejas", "abejas", paintBees},
    {"sprites_vaca_burro", "vaca", paintCow},
    {"sprites_vaca_burro", "burro", paintDonkey},
    {"sprites_nivel_3_obstaculos_decorativos", "oveja.png", inLane<paintSheep>},
    {"sprites_nivel_3_obstaculos_decorativos", "ovejalejana.png", behindLane<paintSheep>},
    {"sprites_nivel_3_obstaculos_decorativos", "ovejaslejanas.png", behindLane<paintSheep>},
    {"sprites_nivel_5_obstaculos_decorativos", "oveja.png", inLane<paintSheep>},
    {"sprites_nivel_5_obstaculos_decorativos", "ovejalejana.png", behindLane<paintSheep>},
    {"sprites_nivel_5_obstaculos_decorativos", "ovejaslejanas.png", behindLane<paintSheep>},
    {"sprites_nivel_1_obstaculos_decorativos", "gato.png", inLane<paintCat>},
    {"sprites_nivel_4_obstaculos_decorativos", "gato", behindLane<paintCat>},
    {"sprites_nivel_10_obstaculos_decorativos", "gato", behindLane<paintCat>},
    {"sprites_nivel_4_obstaculos_decorativos", "raton", behindLane<paintMouse>},
    {"sprites_terodaptilo", "tero", paintPterodactyl},
    {"sprites_enemigos", "ene_cuervo.png", paintCrow},
    {"sprites_disparos", "perro", paintDog},
    {"sprites_disparos", "perro_ladrando", paintDog},
    {"sprites_disparos", "cola", paintTail},
};

}  // namespace

void cow(Canvas& c, const Xf& hips, int k, double line) {
  const double rear = k == 0 ? 0 : (k == 1 ? -8 : -16);
  const Beast b{hips.at(0, 0, rear), 150, 70, 48, kCowWhite};
  legsOf(c, b, k ? -30 : 6, k ? 30 : -6, line, true);
  const Point tail[] = {{-75, -60}, {-92, -34}, {-88, -14}};
  limb(c, b.at, tail, 4, kCowWhite, line);
  barrel(c, b, line);
  spot(c, b.at, -30, -44, 20, 14, kInk, 20);
  spot(c, b.at, 22, -52, 14, 10, kInk, -10);
  spot(c, b.at, 0, -18, 10, 6, kInk);
  oval(c, b.at, -10, 2, 12, 8, art::kMuzzle, line);  // the udder
  legsOf(c, b, k ? -20 : 10, k ? 20 : -10, line, false);
  // The neck, then the head: horns, ears, a pink muzzle, mooing when struck.
  const Point neck[] = {{54, -52}, {84, -66}};
  limb(c, b.at, neck, 30, kCowWhite, line);
  oval(c, b.at, -90, -12, 5, 8, kInk, 0);
  const Xf head = b.at.at(88, -72, k ? -20 : 0);
  poly(c, head, {{-8, -26}, {-4, -44}, {2, -26}}, art::kStone, line);
  poly(c, head, {{10, -26}, {16, -44}, {20, -26}}, art::kStone, line);
  oval(c, head, -16, -18, 12, 6, kCowWhite, line, -20);
  oval(c, head, 6, -8, 22, 24, kCowWhite, line);
  oval(c, head, 14, 10, 18, 12, art::kMuzzle, line);
  spot(c, head, 8, 8, 2.5, 2.5, kInk);
  spot(c, head, 20, 8, 2.5, 2.5, kInk);
  if (k) {
    oval(c, head, 16, 20, 8, 5, shaded(art::kRed, 0.55), line * 0.7);
    for (int i = 0; i < 3; ++i)
      star(c, head, -20 + i * 20.0, -56 - (i % 2) * 10, 8, 3, 5, art::kYellow, kThinLine);
    stroke(c, head, {{-2, -14}, {6, -10}}, 2.5);
    stroke(c, head, {{10, -14}, {18, -10}}, 2.5);
  } else {
    eye(c, head, 2, -12, 5, 1, 0, line * 0.7);
  }
}

void donkey(Canvas& c, const Xf& hips, int k, double line) {
  const double tip = k == 2 ? 14 : 0;
  const Beast b{hips.at(0, 0, tip), 130, 60, 52, art::kDonkey};
  legsOf(c, b, k == 2 ? 10 : 6, k == 2 ? -70 : -6, line, true);
  const Point tail[] = {{-64, -50}, {-80, -30}, {-78, -12}};
  limb(c, b.at, tail, 4, art::kDonkey, line);
  barrel(c, b, line);
  spot(c, b.at, 0, -12, 40, 8, mix(art::kDonkey, art::kWhite, 0.45));
  legsOf(c, b, k == 1 ? 30 : 10, k == 2 ? -80 : -10, line, false);
  const Point neck[] = {{44, -44}, {68, -62}};
  limb(c, b.at, neck, 26, art::kDonkey, line);
  oval(c, b.at, -79, -10, 5, 8, kInk, 0);
  const Xf head = b.at.at(70, -66, k == 1 ? -30 : 10);
  poly(c, head, {{-10, -10}, {-14, -60}, {2, -16}}, art::kDonkey, line);
  poly(c, head, {{2, -12}, {6, -62}, {14, -14}}, art::kDonkey, line);
  poly(c, head,
       smoothLoop(std::vector<Point>{{-16, 0}, {-8, -18}, {18, -10}, {44, 6}, {42, 22}, {14, 20}}, 5),
       art::kDonkey, line);
  oval(c, head, 36, 14, 10, 9, mix(art::kDonkey, art::kWhite, 0.45), line);
  if (k) {
    oval(c, head, 34, 24, 7, 4, shaded(art::kRed, 0.55), line * 0.7);  // its bray
    stroke(c, head, {{0, -6}, {8, -2}}, 2.5);
  } else {
    eye(c, head, 4, -4, 4.5, 1, 0, line * 0.7);
  }
}

void pterodactyl(Canvas& c, const Xf& centre, double beat, int state, double line) {
  const bool hit = state == 1, falling = state == 2;
  if (hit || falling) beat = 0.5;
  const Xf at = centre.at(0, 0, falling ? 150 : 0);
  const double wing = 40 * waveCos(beat + 0.07);  // the wing tips' height
  const double span = falling ? 24 : 52;
  poly(c, at, {{-4, -4}, {-span * 0.6, -6 - wing * 0.5}, {-span, -wing - 4}, {-14, 6}}, shaded(art::kReptile),
       line);
  oval(c, at, 0, 0, 22, 10, art::kReptile, line);
  poly(c, at, {{-20, 2}, {-34, 10}, {-22, 6}}, art::kReptile, line);
  const Xf head = at.at(20, -6, hit ? -20 : 0);
  poly(c, head, {{-4, -6}, {34, -2}, {2, 4}}, art::kYellow, line);
  if (hit) poly(c, head, {{0, 2}, {30, 10}, {2, 6}}, art::kYellow, line);
  oval(c, head, 0, -4, 9, 8, art::kReptile, line);
  poly(c, head, {{-4, -10}, {-22, -18}, {-6, -4}}, art::kReptile, line);
  if (hit) {
    stroke(c, head, {{-3, -8}, {3, -2}}, 2);
    stroke(c, head, {{3, -8}, {-3, -2}}, 2);
    for (int i = 0; i < 3; ++i)
      star(c, at, -24.0 + i * 13, -40 + (i % 2) * 6.0, 6, 2.5, 5, art::kYellow, kThinLine);
  } else {
    spot(c, head, 2, -5, 2, 2, kInk);
  }
  poly(c, at, {{4, -4}, {span * 0.5, -8 - wing * 0.6}, {span * 0.95, -wing - 2}, {12, 6}}, art::kReptile,
       line);
}

void sheep(Canvas& c, const Xf& at, const Pen& line) {
  for (double x : {-26.0, -10.0, 14.0, 28.0}) {
    const Point leg[] = {{x, -16}, {x, -2}};
    limb(c, at, leg, 6, kSheepFace, line * 0.5);
  }
  const Point puffs[] = {{-30, -34}, {-12, -44}, {8, -44}, {26, -36}, {-20, -22}, {0, -22}, {20, -22}};
  for (const Point& p : puffs) oval(c, at, p.x, p.y, 16, 14, art::kFleece, line);
  for (const Point& p : puffs) spot(c, at, p.x, p.y + 2, 13, 10, art::kFleece);
  spot(c, at, 0, -20, 40, 6, shaded(art::kFleece, 0.88));
  oval(c, at, 42, -40, 11, 14, kSheepFace, line * 0.5, -20);
  eye(c, at, 46, -44, 3.5, 1, 0, Pen{1.5, line.role});
  oval(c, at, 34, -50, 8, 4, kSheepFace, line.bare(), -30);
}

void cat(Canvas& c, const Xf& at, int pose, const Colour& coat, const Pen& line) {
  if (pose == 0) {  // sitting
    const Point tail[] = {{-14, -4}, {-30, -8}, {-34, -28}};
    limb(c, at, tail, 6, coat, line);
    poly(c, at, smoothLoop(std::vector<Point>{{-20, 0}, {-18, -34}, {-4, -54}, {12, -44}, {18, 0}}, 5), coat,
         line);
    oval(c, at, 4, -62, 16, 14, coat, line);
    poly(c, at, {{-10, -70}, {-8, -86}, {2, -74}}, coat, line);
    poly(c, at, {{8, -74}, {16, -86}, {18, -68}}, coat, line);
    eye(c, at, 0, -64, 4, 1, 0, Pen{1.5, line.role});
    eye(c, at, 12, -64, 4, 1, 0, Pen{1.5, line.role});
  } else if (pose == 1) {  // lying, washing
    const Point tail[] = {{-34, -8}, {-52, -4}, {-58, -16}};
    limb(c, at, tail, 7, coat, line);
    oval(c, at, -6, -16, 34, 16, coat, line);
    oval(c, at, 34, -28, 16, 14, coat, line);
    poly(c, at, {{24, -36}, {24, -52}, {34, -40}}, coat, line);
    poly(c, at, {{38, -40}, {46, -52}, {48, -34}}, coat, line);
    const Point paw[] = {{24, -8}, {42, -18}, {46, -30}};
    limb(c, at, paw, 7, coat, line);
    detail(c, at, {{30, -30}, {36, -28}}, 2, line, coat);
    detail(c, at, {{40, -30}, {46, -28}}, 2, line, coat);
  } else {  // standing up, stretching
    const Point tail[] = {{-6, -10}, {-16, -30}, {-12, -60}};
    limb(c, at, tail, 5, coat, line);
    for (double x : {-6.0, 6.0}) {
      const Point leg[] = {{x, -30}, {x, -2}};
      limb(c, at, leg, 6, coat, line);
    }
    oval(c, at, 0, -52, 12, 26, coat, line);
    const Point arms[] = {{4, -64}, {12, -90}};
    limb(c, at, arms, 6, coat, line);
    oval(c, at, 2, -90, 12, 11, coat, line);
    poly(c, at, {{-8, -96}, {-6, -110}, {2, -99}}, coat, line);
    poly(c, at, {{4, -99}, {12, -110}, {12, -94}}, coat, line);
    eye(c, at, 6, -92, 3.5, 1, -0.5, Pen{1.5, line.role});
  }
}

void dog(Canvas& c, const Xf& at, int bark, double line) {
  const Point back[] = {{-30, -6}, {-22, -20}};
  limb(c, at, back, 16, shaded(art::kWood), line);
  poly(c, at, smoothLoop(std::vector<Point>{{-40, 0}, {-38, -40}, {-10, -66}, {14, -56}, {16, 0}}, 5),
       art::kWood, line);
  spot(c, at, -8, -30, 12, 20, mix(art::kWood, art::kWhite, 0.45));
  const Point leg[] = {{4, -40}, {10, -2}};
  limb(c, at, leg, 12, art::kWood, line);
  const Xf head = at.at(14, -78, bark ? -10.0 * bark : 0);
  oval(c, head, 0, 0, 22, 20, art::kWood, line);
  oval(c, head, 22, 8, 18, 11, mix(art::kWood, art::kWhite, 0.45), line);
  if (bark) {
    poly(c, head, {{12, 14}, {38, 12 + bark * 4.0}, {34, 24 + bark * 3.0}, {12, 20}}, shaded(art::kRed, 0.55),
         line);
  }
  spot(c, head, 38, 4, 5, 4, kInk);
  eye(c, head, 6, -6, 5, 1, 0, line * 0.7);
  oval(c, head, -12, 2, 8, 16, art::kWoodDark, line, 15);
}

void fish(Canvas& c, const Xf& at, int flap, const Pen& line) {
  const Xf tail = at.at(-34, 0, flap * 16.0);
  poly(c, tail, {{2, 0}, {-26, -20}, {-20, 0}, {-26, 20}}, shaded(kFishSkin), line);
  poly(c, at, {{-6, -20}, {12, -34}, {20, -18}}, shaded(kFishSkin), line);
  const std::vector<Point> body =
      smoothLoop(std::vector<Point>{{-40, 0}, {-10, -22}, {26, -18}, {44, 0}, {26, 16}, {-10, 20}}, 6);
  toned(c, at, body, toneOf(kFishSkin), std::vector<Point>{{-50, 6}, {50, 6}, {50, 30}, {-50, 30}}, line);
  const Point gill = at(12, 0);
  if (at.mirror)
    c.arc(gill.x, gill.y, 12 * at.s, -60, 60, line.paint(shaded(kFishSkin, 0.6)), 2.5);
  else
    c.arc(gill.x, gill.y, 12 * at.s, 120, 240, line.paint(shaded(kFishSkin, 0.6)), 2.5);
  eye(c, at, 30, -5, 6, 1, 0, line * 0.7);
  detail(c, at, {{40, 6}, {34, 8}}, 2, line, kFishSkin);
}

void duck(Canvas& c, const Xf& at, double flap, bool mallard, double line) {
  // Facing -x, the head leading; a mallard drake has a green head and a white collar.
  bird(c, at, flap, mallard ? Colour::rgb(168, 140, 110) : art::kDuckBody,
       mallard ? art::kMallard : art::kDuckBody, art::kOrange, line);
  if (mallard) stroke(c, Xf{at.x, at.y, at.s, at.deg, !at.mirror}, {{12, -3}, {22, -3}}, 2.5, art::kWhite);
}

std::span<const SheetPainter> animalPainters() {
  return kPainters;
}

}  // namespace tools::sheetart
