// The ten comic panels of the level cards, 790 x 200 each: one scene of the card's minigame, in flat
// shapes, with no text (the game writes the hero's name and the card's title above the panel).

#include <cmath>
#include <vector>

#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

namespace {

using namespace art;

constexpr double kW = 790, kH = 200;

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

void paintLaLey(Canvas& c) {
  c.fill(kSky);
  c.rect(0, 30, kW, 146, kBrick);  // the prison wall
  c.rect(0, 30, kW, 14, kBrickLine);
  for (int row = 0; row < 6; ++row) {
    const double y = 44 + row * 22;
    c.rect(0, y, kW, 2, kBrickLine);
    for (double x = row % 2 ? 24 : 0; x < kW; x += 48) c.rect(x, y, 2, 22, kBrickLine);
  }
  for (double wx : {150.0, 620.0}) {  // barred windows
    c.rect(wx, 62, 60, 48, kInk);
    for (double bx = wx + 8; bx < wx + 60; bx += 12) c.rect(bx, 62, 4, 48, kStone);
  }
  c.rect(0, 170, kW, 30, kSand);
  c.rect(0, 170, kW, 3, kSandDark);
  speedLines(c, 470, 120);
  bruvelo(c, 500, 188, 1.35, Pose::Run);
  person(c, policeLook(), 250, 188, 1.35, Pose::Run);
  c.ellipse(285, 84, 6, 4, kYellow, kInk, 2);  // the whistle, and its shrill
  for (int i = 0; i < 3; ++i) c.line(298 + i * 2, 70 + i * 12, 314 + i * 4, 64 + i * 14, kInk, 2.4);
  border(c);
}

void paintSputnik(Canvas& c) {
  c.fill(kSky);
  water(c, 128, 72, 2);
  shape(c, {{-4, 204}, {-4, 118}, {80, 110}, {160, 112}, {240, 122}, {300, 136}, {334, 156}, {350, 204}},
        kGrass);                            // the shore on the left
  c.line(210, 132, 300, 80, kWoodDark, 6);  // the launch ramp
  c.line(236, 134, 236, 118, kWoodDark, 5);
  rocket(c, 330, 78, 1.25, -30, true);
  bruvelo(c, 318, 102, 0.9, Pose::Ride);
  duck(c, 520, 44, 1.2, true);
  duck(c, 610, 70, 1.0, true);
  paperPlane(c, 440, 40, 1.3, 10);
  paperPlane(c, 700, 30, 1.1, -6);
  border(c);
}

void paintPescando(Canvas& c) {
  c.fill(kSky);
  water(c, 82, 80, 2);
  octopus(c, 200, 156, 0.95);
  c.rect(0, 156, kW, 44, kStone);  // the quay
  c.rect(0, 156, kW, 8, kStoneDark);
  for (double x = 30; x < kW; x += 64) c.rect(x, 164, 2, 36, kStoneDark);
  speedLines(c, 410, 100);
  bruvelo(c, 440, 176, 1.05, Pose::Run);
  fish(c, 530, 64, 1.2, -35);
  c.arc(545, 98, 30, 200, 250, kFoam, 3);  // its leap out of the water
  person(c, fisherLook(), 690, 162, 0.95, Pose::Sit, true);
  c.line(664, 112, 600, 60, kWoodDark, 3);  // the rod, its line in the water
  c.line(600, 60, 590, 140, kInk, 1.2);
  border(c);
}

void paintAirePuro(Canvas& c) {
  c.fill(kSky);
  cloud(c, 640, 40, 0.9);
  skylineFill(c, kW, 96, {{2, 14, 0.6}, {5, 6, 2.0}}, kH, kHill, kGrassDark, 2);
  skylineFill(c, kW, 140, {{3, 6, 1.4}}, kH, kGrass, kGrassDark, 2);
  sheep(c, 110, 182, 1.3);
  donkey(c, 300, 188, 1.25);
  cow(c, 520, 190, 1.2);
  duck(c, 690, 110, 1.3, true);
  duck(c, 745, 84, 1.1, true);
  border(c);
}

void paintCaza(Canvas& c) {
  c.fill(kSky);
  skylineFill(c, kW, 120, {{2, 8, 0.2}}, kH, kGrass, kGrassDark, 2);
  c.ellipse(520, 176, 230, 34, kWater, kInk, 2.4);  // the pond
  reeds(c, 320, 180, 1.0);
  reeds(c, 700, 178, 0.9);
  reeds(c, 760, 186, 1.1);
  dog(c, 90, 186, 1.2);
  bruvelo(c, 200, 190, 1.35, Pose::Aim);
  shotgunBurst(c, 278, 104, 1.0);
  pterodactyl(c, 420, 50, 1.2, true);
  pterodactyl(c, 620, 40, 1.0, true);
  duck(c, 530, 90, 1.1, true);
  duck(c, 710, 70, 1.0, true);
  border(c);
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
  bruvelo(c, 390, 190, 1.1, Pose::Wave);
  musicNote(c, 450, 70, 1.2, 10);
  musicNote(c, 500, 46, 1.0, -12);
  musicNote(c, 545, 80, 1.1, 6);
  border(c);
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
  dog(c, 600, 188, 1.1);
  bruvelo(c, 300, 190, 1.2, Pose::Stand);
  for (int i = 0; i < 3; ++i) c.ellipse(336 + i * 8, 84 + i * 10, 2.5, 4, kWater, kInk, 1);  // sweat
  border(c);
}

void paintAltosVuelos(Canvas& c) {
  c.fill(kSky);
  cloud(c, 250, 32, 0.75);
  cloud(c, 560, 30, 0.8);
  water(c, 150, 50, 1);
  palmIsland(c, 150, 158, 0.9);
  palmIsland(c, 640, 160, 1.1);
  helicopter(c, 400, 90, 1.15);
  duck(c, 250, 70, 1.0);
  duck(c, 560, 100, 1.1, true);
  border(c);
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
  person(c, nurseLook(), 230, 190, 1.1, Pose::Run);
  bruvelo(c, 390, 190, 1.2, Pose::Run);
  robot(c, 690, 192, 1.2);
  border(c);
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
  cat(c, 170, 182, 1.2);
  cat(c, 600, 180, 1.0, true);
  bruvelo(c, 400, 190, 1.2, Pose::Stand);
  border(c);
}

constexpr PictureArt kPanels[] = {
    {"vinetas/Vineta_05.jpg", 790, 200, paintLaLey},    {"vinetas/Vineta_06.jpg", 790, 200, paintSputnik},
    {"vinetas/Vineta_01.jpg", 790, 200, paintPescando}, {"vinetas/Vineta_03.jpg", 790, 200, paintAirePuro},
    {"vinetas/Vineta_02.jpg", 790, 200, paintCaza},     {"vinetas/Vineta_04.jpg", 790, 200, paintSerenata},
    {"vinetas/Vineta_07.jpg", 790, 200, paintLorenzo},  {"vinetas/Vineta_08.jpg", 790, 200, paintAltosVuelos},
    {"vinetas/Vineta_09.jpg", 790, 200, paintLocos},    {"vinetas/Vineta_010.jpg", 790, 200, paintDePaseo},
};

}  // namespace

std::span<const PictureArt> panelPictures() {
  return kPanels;
}

}  // namespace tools
