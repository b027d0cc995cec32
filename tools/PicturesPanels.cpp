// The ten comic panels of the level cards, 790 x 200 each: one scene of the card's minigame, with no
// text (the game writes the hero's name and the card's title above the panel). The hero is the sheets'
// figure model, posed as in the game, and so are the others and the animals the sheets draw; the
// furniture of the unplayable cards comes from the pictures' own kit.

#include <cmath>
#include <vector>

#include "tools/Figure.hpp"
#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"
#include "tools/SheetThings.hpp"

namespace tools {

namespace {

using namespace art;
using figure::Eyes;
using figure::Mouth;
using figure::Pose;
using sheetart::kLine;
using sheetart::Xf;

constexpr double kW = 790, kH = 200;
constexpr double kFigure = 1.1;  ///< the people's scale in a panel

/// The panel's ink border, drawn last over the scene.
void border(Canvas& c) {
  c.outline(0, 0, kW, kH, kInk, 5);
}

void wavesRow(Canvas& c, double y, double step, double size) {
  for (double x = step / 2; x < kW; x += step) c.arc(x, y + size, size, 215, 325, kFoam, 2.5);
}

/// A band of water across the panel, a darker line on its far edge and `rows` rows of waves.
void water(Canvas& c, double top, double height, int rows) {
  c.rect(0, top, kW, height, kWater);
  c.rect(0, top, kW, 4, kWaterDeep);
  for (int r = 0; r < rows; ++r) wavesRow(c, top + height * (0.25 + 0.35 * r), 70 + 20 * r, 7 + 2 * r);
}

/// Speed lines behind a runner.
void speedLines(Canvas& c, double x, double y) {
  for (int i = 0; i < 3; ++i) c.line(x - 60, y + i * 14, x - 20, y + i * 14, kInk, 2);
}

/// A person of the sheets' model with `look` in `pose`, feet on `floor`.
figure::Skeleton person(Canvas& c, const figure::Look& look, const Pose& pose, double x, double floor,
                        double scale = kFigure, bool facingLeft = false,
                        const std::function<void(const figure::Skeleton&)>& held = {}) {
  const Xf at = figure::standingOn(pose, Xf{x, 0, scale, 0, facingLeft}, floor);
  figure::draw(c, look, pose, at, kLine, held);
  return figure::skeleton(pose, at);
}

figure::Skeleton hero(Canvas& c, const Pose& pose, double x, double floor, double scale = kFigure) {
  return person(c, figure::heroLook(), pose, x, floor, scale);
}

Pose standing() {
  Pose p;
  p.nearLeg = {8, 4};
  p.farLeg = {-8, 4};
  return p;
}

void paintLaLey(Canvas& c) {
  c.fill(kSky);
  // The prison wall: stone courses under a coping and a coil of wire.
  c.rect(0, 24, kW, 146, kBrick);
  c.rect(0, 24, kW, 12, sheetart::shaded(kBrick, 0.8));
  c.rect(0, 34, kW, 3, kInk);
  for (int row = 0; row < 5; ++row) {
    const double y = 38 + row * 26;
    c.rect(0, y, kW, 2, kBrickLine);
    for (double x = row % 2 ? 28 : 0; x < kW; x += 56) c.rect(x, y, 2, 26, kBrickLine);
  }
  for (double x = 10; x < kW; x += 16) c.arc(x, 18, 6, 0, 360, kInk, 2);
  for (double wx : {120.0, 640.0}) {  // barred windows
    c.roundedBox(wx - 8, 50, 86, 70, 4, sheetart::shaded(kBrick, 0.8), kInk, kLine);
    c.rect(wx + 4, 60, 62, 50, Colour::rgb(40, 40, 48));
    for (double bx = wx + 14; bx < wx + 64; bx += 14) c.line(bx, 60, bx, 110, Colour::rgb(70, 76, 86), 5);
  }
  c.rect(0, 168, kW, 32, kSand);
  c.rect(0, 168, kW, 3, kSandDark);
  speedLines(c, 470, 110);
  Pose run = figure::run(0.45);
  hero(c, run, 500, 194);
  Pose chase = figure::run(0.95);
  chase.mouth = Mouth::Whistle;
  chase.eyes = Eyes::Angry;
  chase.nearArm = {88, 10};
  const figure::Skeleton s = person(c, figure::policeLook(), chase, 255, 196, 1.2);
  for (int i = 0; i < 3; ++i)  // the whistle's shrill
    c.line(s.head.x + 34 + i * 3, s.head.y - 10 + i * 12, s.head.x + 50 + i * 5, s.head.y - 18 + i * 14, kInk,
           2.4);
}

void paintSputnik(Canvas& c) {
  c.fill(kSky);
  water(c, 132, 68, 2);
  shape(c, {{-4, 204}, {-4, 112}, {80, 104}, {170, 110}, {250, 124}, {320, 146}, {360, 170}, {380, 204}},
        kGrass);
  c.rect(0, 150, 370, 54, kWood);
  shape(c, {{-4, 150}, {360, 150}, {380, 204}, {-4, 204}}, kWood);
  // The hero astride his rocket, as the launch shows him, the fuse burning.
  const Xf rocketAt{300, 96, 0.8, 51};
  Pose ride;
  ride.nearLeg = {62, 58};
  ride.farLeg = {56, 62};
  ride.tilt = 6;
  ride.mouth = Mouth::Grin;
  ride.nearArm = {62, 8};
  ride.farArm = {55, 15};
  const double r = 51 * M_PI / 180;
  const Point seat{rocketAt.x - std::sin(r) * 32 * 0.8 - std::cos(r) * 19 * 0.8,
                   rocketAt.y + std::cos(r) * 32 * 0.8 - std::sin(r) * 19 * 0.8};
  figure::draw(c, figure::heroLook(), ride, Xf{seat.x, seat.y, 0.8}, kLine);
  sheetart::rocket(c, rocketAt, kLine, 0, 0);
  const std::vector<Point> fuse = {
      {seat.x - 10, seat.y + 40}, {seat.x - 30, seat.y + 56}, {seat.x - 56, seat.y + 50}};
  c.line(fuse, kInk, 8);
  c.line(fuse, kWoodDark, 5);
  shotgunBurst(c, fuse.back().x, fuse.back().y, 0.9);
  sheetart::duck(c, Xf{540, 46, 1.2}, 0.2, false, kLine);
  sheetart::duck(c, Xf{630, 78, 1.0}, 0.6, true, kLine);
  sheetart::paperPlane(c, Xf{440, 40, 0.55, 10}, kLine);
  sheetart::paperPlane(c, Xf{720, 30, 0.45, -6}, kLine);
}

void paintPescando(Canvas& c) {
  c.fill(kSky);
  water(c, 80, 80, 2);
  c.clip(0, 0, kW, 160);
  sheetart::octopus(c, Xf{120, 152, 0.5}, 10, kLine, 330);
  c.unclip();
  c.rect(0, 156, kW, 44, kStone);  // the quay
  c.rect(0, 156, kW, 8, kStoneDark);
  for (double x = 30; x < kW; x += 64) c.rect(x, 164, 2, 36, kStoneDark);
  speedLines(c, 420, 100);
  hero(c, figure::run(0.45), 450, 180);
  sheetart::fish(c, Xf{560, 70, 0.8, -55}, 1, kLine);
  c.arc(572, 108, 30, 200, 250, kFoam, 3);  // its leap out of the water
  // The angler dozing on his bucket, his rod out over the water.
  c.roundedBox(670, 130, 44, 44, 4, kBinGrey, kInk, kLine);
  Pose sit;
  sit.nearLeg = {85, 80};
  sit.farLeg = {75, 85};
  sit.tilt = 6;
  sit.head = 8;
  sit.eyes = Eyes::Closed;
  sit.mouth = Mouth::Flat;
  sit.nearArm = {75, 35};
  sit.farArm = {65, 45};
  figure::draw(
      c, figure::anglerLook(), sit, Xf{692, 128, 0.95, 0, true}, kLine,
      [&](const figure::Skeleton& s) { c.line(s.farHand.x + 8, s.farHand.y + 10, 600, 40, kWoodDark, 3.5); });
  c.line(600, 40, 594, 140, kInk, 1.2);
}

void paintAirePuro(Canvas& c) {
  c.fill(kSky);
  sheetart::cloud(c, Xf{640, 40, 1}, 120, 50, kLine);
  skylineFill(c, kW, 96, {{2, 14, 0.6}, {5, 6, 2.0}}, kH, kHill, kGrassDark, 2);
  skylineFill(c, kW, 140, {{3, 6, 1.4}}, kH, kGrass, kGrassDark, 2);
  sheetart::sheep(c, Xf{110, 184, 1.2}, kLine);
  sheetart::donkey(c, Xf{300, 190 - 52 * 0.85, 0.85}, 0, kLine);
  sheetart::cow(c, Xf{520, 192 - 48 * 0.85, 0.85}, 0, kLine);
  sheetart::duck(c, Xf{690, 110, 1.3}, 0.1, false, kLine);
  sheetart::duck(c, Xf{745, 80, 1.1}, 0.55, true, kLine);
}

void paintCaza(Canvas& c) {
  c.fill(kSky);
  skylineFill(c, kW, 120, {{2, 8, 0.2}}, kH, kGrass, kGrassDark, 2);
  c.ellipse(520, 176, 230, 34, kWater, kInk, 2.4);  // the pond
  for (double x : {320.0, 700.0, 760.0}) sheetart::grassTuft(c, Xf{x, 184, 1}, 40, 50, 5, 0, kLine);
  sheetart::dog(c, Xf{80, 190, 0.7}, 1, kLine);
  Pose aim = standing();
  aim.tilt = -4;
  aim.head = -12;
  aim.eyes = Eyes::Squint;
  aim.mouth = Mouth::Flat;
  const double gun = 90 + 36;
  aim.nearArm = {gun - 30, 40};
  aim.farArm = {gun - 10, 10};
  hero(c, aim, 190, 192, 1.15);
  const figure::Skeleton s = figure::skeleton(aim, figure::standingOn(aim, Xf{190, 0, 1.15}, 192));
  const double g = (s.down + gun) * M_PI / 180;
  c.line(s.farHand.x - std::sin(g) * 20, s.farHand.y - std::cos(g) * 20, s.farHand.x + std::sin(g) * 52,
         s.farHand.y + std::cos(g) * 52, kWoodDark, 6);
  shotgunBurst(c, s.farHand.x + std::sin(g) * 60, s.farHand.y + std::cos(g) * 60, 1.0);
  sheetart::pterodactyl(c, Xf{430, 50, 1.0}, 0.3, 0, kLine);
  sheetart::pterodactyl(c, Xf{620, 40, 0.85}, 0.7, 0, kLine);
  sheetart::duck(c, Xf{540, 96, 1.1}, 0.3, true, kLine);
  sheetart::duck(c, Xf{710, 74, 1.0}, 0.8, false, kLine);
}

void paintSerenata(Canvas& c) {
  c.fill(kNight);
  c.ellipse(720, 40, 22, 22, kLamp, kInk, 2);
  c.ellipse(730, 34, 20, 20, kNight);  // a crescent moon
  for (int i = 0; i < 3; ++i) {        // house fronts, each with lit windows and flowerpots
    const double x = 20 + i * 250, top = 30 + (i % 2) * 16;
    c.rect(x, top, 210, kH - top, i % 2 ? kNightWall : kNightFacade);
    c.outline(x, top, 210, kH - top, kInk, 2);
    for (double wx : {x + 30, x + 130}) {
      c.rect(wx, top + 24, 50, 46, kLamp);
      c.outline(wx, top + 24, 50, 46, kInk, 2.5);
      c.rect(wx - 4, top + 70, 58, 6, kStone);
      for (double px : {wx + 8, wx + 34}) {
        const Point pot[] = {{px, top + 60}, {px + 12, top + 60}, {px + 10, top + 70}, {px + 2, top + 70}};
        c.polygon(pot, kPot, kInk, 1.5);
        for (double fx : {-3.0, 6.0, 15.0}) c.ellipse(px + fx, top + 54, 4, 4, kFlower, kInk, 1.2);
      }
    }
  }
  c.rect(0, 176, kW, 24, kStoneDark);
  Pose sing = standing();
  sing.nearArm = {100, -15};  // arms open to the windows
  sing.farArm = {235, 10};
  sing.head = -18;
  sing.mouth = Mouth::Open;
  sing.eyes = Eyes::Closed;
  hero(c, sing, 390, 194);
  musicNote(c, 450, 70, 1.2, 10);
  musicNote(c, 500, 46, 1.0, -12);
  musicNote(c, 545, 80, 1.1, 6);
}

void paintLorenzo(Canvas& c) {
  c.fill(kSky);
  water(c, 80, 40, 0);
  c.rect(0, 118, kW, 82, kSand);
  c.rect(0, 118, kW, 3, kSandDark);
  sun(c, 690, 62, 40, true);
  parasol(c, 150, 170, 1.1, kRed);
  parasol(c, 470, 176, 1.0, kWater);
  towel(c, 90, 160, 110, 18, kRed);
  towel(c, 400, 170, 110, 18, kOrange);
  sheetart::dog(c, Xf{600, 192, 0.65}, 0, kLine);
  Pose hot = standing();
  hot.eyes = Eyes::Squint;
  hot.mouth = Mouth::Oh;
  hot.nearArm = {150, 50};  // a hand over his brow against the sun
  const figure::Skeleton s = hero(c, hot, 300, 194);
  for (int i = 0; i < 3; ++i)
    c.ellipse(s.head.x + 26 + i * 8, s.head.y - 6 + i * 10, 2.5, 4, kWater, kInk, 1);
}

void paintAltosVuelos(Canvas& c) {
  c.fill(kSky);
  sheetart::cloud(c, Xf{250, 36, 1}, 110, 44, kLine);
  sheetart::cloud(c, Xf{560, 34, 1}, 120, 46, kLine);
  water(c, 150, 50, 1);
  palmIsland(c, 150, 158, 0.9);
  palmIsland(c, 640, 160, 1.1);
  // The hero at the controls, seen through the bubble.
  Pose pilot;  // as in the sheet's second pilot frame: sitting, one hand on the stick, one waving
  pilot.nearLeg = {50, 110};
  pilot.farLeg = {45, 105};
  pilot.nearArm = {25, 90};
  pilot.farArm = {165, 20};
  pilot.mouth = Mouth::Grin;
  sheetart::helicopter(c, Xf{400, 110, 1.15}, false, 0, kLine, true, [&](const Xf& seat) {
    figure::draw(c, figure::heroLook(), pilot, seat, sheetart::kThinLine);
  });
  sheetart::duck(c, Xf{250, 72, 1.0}, 0.4, false, kLine);
  sheetart::duck(c, Xf{570, 104, 1.1}, 0.8, true, kLine);
}

void paintLocos(Canvas& c) {
  c.fill(kTile);
  for (double x = 60; x < kW; x += 240) {  // doors along the corridor
    c.rect(x, 30, 90, 130, kWood);
    c.outline(x, 30, 90, 130, kInk, 2.5);
    c.rect(x + 28, 46, 34, 26, kInk);
    c.circle(x + 78, 100, 4, kInk);
  }
  c.rect(0, 160, kW, 40, kWhite);
  for (double x = 0; x < kW; x += 40) c.rect(x, 160, 20, 40, kStone);
  c.rect(0, 158, kW, 3, kInk);
  stretcher(c, 100, 192, 1.0);
  stretcher(c, 560, 192, 0.9);
  person(c, figure::nurseLook(), figure::run(0.95), 230, 194, 1.0);
  hero(c, figure::run(0.45), 390, 194);
  sheetart::robot(c, Xf{690, 0, 0.75}, 0.3, 194, kLine);
}

void paintDePaseo(Canvas& c) {
  c.fill(kSky);
  const double fronts[][3] = {{0, 20, 0}, {200, 40, 1}, {400, 10, 0}, {600, 30, 1}};
  for (const auto& f : fronts) {
    c.rect(f[0], f[1], 200, kH - f[1], f[2] > 0 ? kFacadeAlt : kFacade);
    c.outline(f[0], f[1], 200, kH - f[1], kInk, 2);
    for (double wx = f[0] + 24; wx < f[0] + 190; wx += 60) c.rect(wx, f[1] + 20, 30, 34, kPane);
  }
  poster(c, 250, 112, 46, 60, kRed, -4);
  poster(c, 540, 106, 40, 54, kOrange, 5);
  c.rect(0, 160, kW, 40, kPavement);
  c.rect(0, 160, kW, 3, kInk);
  bin(c, 110, 180, 0.9);
  bin(c, 690, 182, 0.85);
  sheetart::cat(c, Xf{170, 184, 0.8}, 0, Colour::rgb(64, 64, 72), kLine);
  sheetart::cat(c, Xf{600, 182, 0.7, 0, true}, 0, Colour::rgb(232, 150, 70), kLine);
  Pose stroll = figure::stroll(0.25);
  stroll.mouth = Mouth::Smile;
  hero(c, stroll, 400, 194);
}

/// Every panel is its scene under the border.
template <void (*Scene)(Canvas&)>
void framed(Canvas& c) {
  Scene(c);
  border(c);
}

constexpr PictureArt kPanels[] = {
    {"vinetas/Vineta_05.jpg", 790, 200, framed<paintLaLey>},
    {"vinetas/Vineta_06.jpg", 790, 200, framed<paintSputnik>},
    {"vinetas/Vineta_01.jpg", 790, 200, framed<paintPescando>},
    {"vinetas/Vineta_03.jpg", 790, 200, framed<paintAirePuro>},
    {"vinetas/Vineta_02.jpg", 790, 200, framed<paintCaza>},
    {"vinetas/Vineta_04.jpg", 790, 200, framed<paintSerenata>},
    {"vinetas/Vineta_07.jpg", 790, 200, framed<paintLorenzo>},
    {"vinetas/Vineta_08.jpg", 790, 200, framed<paintAltosVuelos>},
    {"vinetas/Vineta_09.jpg", 790, 200, framed<paintLocos>},
    {"vinetas/Vineta_010.jpg", 790, 200, framed<paintDePaseo>},
};

}  // namespace

std::span<const PictureArt> panelPictures() {
  return kPanels;
}

}  // namespace tools
