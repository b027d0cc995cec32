// "fondos/": the two logos of the start, the loading screen, the share button, the credits and the
// older game-over picture.

#include <algorithm>
#include <string>
#include <vector>

#include "tools/Figure.hpp"
#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

namespace {

using namespace art;

/// The newspaper's masthead: its name between double rules, in ink on a transparent ground (the
/// logo screen lays it on the light-grey ground).
void paintLogoVusquel(Canvas& c) {
  const double w = c.width(), h = c.height();
  for (double y : {10.0, 19.0}) c.rect(20, y, w - 40, y < 15 ? 5 : 2, kInk);
  for (double y : {h - 21.0, h - 15.0}) c.rect(20, y, w - 40, y < h - 18 ? 2 : 5, kInk);
  const double size = c.fitSize("VUSQUEL", 150, w - 120, kBodyFace, true);
  c.textCentred("VUSQUEL", w / 2 + 4, h / 2 + 4, size, kShadow, kBodyFace, true);
  c.textCentred("VUSQUEL", w / 2, h / 2, size, kInk, kBodyFace, true);
  for (double x : {34.0, w - 34.0}) {
    const Point diamond[] = {{x, h / 2 - 16}, {x + 12, h / 2}, {x, h / 2 + 16}, {x - 12, h / 2}};
    c.polygon(diamond, kRed);
  }
}

/// The game's logo: the hero, the sheets' own figure, running flat out across a white disc, his
/// name under him.
void paintLogo(Canvas& c) {
  const double w = c.width();
  c.ellipse(w / 2, 150, 128, 128, kWhite, kInk, 5);
  c.ellipse(w / 2, 150, 116, 116, kWhite, kRed, 6);
  for (int i = 0; i < 3; ++i) c.line(w / 2 - 104, 120 + i * 30, w / 2 - 56, 120 + i * 30, kInk, 4);
  figure::Pose run = figure::run(0.45);
  run.mouth = figure::Mouth::Grin;
  const sheetart::Xf at = figure::standingOn(run, sheetart::Xf{w / 2 + 2, 0, 1.85}, 262);
  figure::draw(c, figure::heroLook(), run, at, sheetart::kLine + 1);
  title(c, "BRUVELO", w / 2, 334, titleSize(c, "BRUVELO", 120, w - 30));
}

/// "CARGANDO" on the left; the loading screen sets its three dots on the empty right part.
void paintCargando(Canvas& c) {
  const double size = titleSize(c, "CARGANDO", 80, 340);
  title(c, "CARGANDO", 186, 98, size);
}

void paintPunto(Canvas& c) {
  const double r = c.width() / 2.0;
  c.ellipse(r, r, r - 0.5, r - 0.5, kRed, kRedShade, 2);
}

/// The share button: a red key like the menu buttons, a thumb up and "ME GUSTA".
void paintFacebook(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.roundedRect(0, 0, w, h, 22, kRedShade);
  c.roundedRect(0, 0, w, h - 6, 22, kRed);
  thumbUp(c, 48, 42, 1.05);
  c.textCentred("ME GUSTA", 140, 42, c.fitSize("ME GUSTA", 30, 128), kWhite, kBodyFace, true);
}

/// A quiet comic page behind the credits: paper, two soft fields of halftone dots, no text.
void paintFondoCreditos(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.fill(kPaper);
  for (double y = 8; y < h; y += 18)
    for (double x = 8 + (int(y / 18) % 2) * 9; x < w; x += 18) {
      // Dots grow towards the top-left and bottom-right corners and vanish in the middle.
      const double a = (1 - x / w) * (1 - y / h), b = (x / w) * (y / h);
      const double r = 5.5 * std::max(a, b) * std::max(a, b) * 3.2;
      if (r >= 1) c.circle(x, y, std::min(r, 6.0), kPaperShade);
    }
  // The edge of the screen's comic page, just inside the overhang.
  c.outline(95 + 22, 50 + 22, 960 - 44, 640 - 44, kPaperShade, 4);
  paperGrain(c, 7, 8, c.width());
}

struct CreditBlock {
  const char* role;
  std::vector<const char*> names;
};

/// The credits pictures stand with their left edge at screen x 70: their text column centres on the
/// screen's middle (x 480, the picture's 410) and keeps 240 px either side, clear of the back button
/// that stays over the screen's top-right corner (the picture's x 650 on).
constexpr double kCreditsColumn = 480 - 70, kCreditsHalf = 240;

/// One credits picture: its blocks one under the other, centred in the text column.
void paintCredits(Canvas& c, const char* heading, const std::vector<CreditBlock>& blocks, double top) {
  constexpr double kColumn = kCreditsColumn, kWidth = 2 * kCreditsHalf;
  double y = top;
  if (heading) {
    title(c, heading, kColumn, y + 40, titleSize(c, heading, 84, kWidth));
    c.rect(kColumn - 180, y + 98, 360, 5, kRed);
    y += 150;
  }
  for (const CreditBlock& b : blocks) {
    title(c, b.role, kColumn, y + 24, titleSize(c, b.role, 48, kWidth));
    y += 70;
    for (const char* name : b.names) {
      body(c, name, kColumn, y + 14, c.fitSize(name, 30, kWidth, kBodyFace, true));
      y += 44;
    }
    y += 50;
  }
}

void paintCreditos1(Canvas& c) {
  paintCredits(c, "CRÉDITOS",
               {{"Idea y diseño", {"Estudio Bruvelo", "para el diario Vusquel"}},
                {"Programación", {"Estudio Bruvelo", "Edición de escritorio para Linux"}}},
               40);
}

void paintCreditos2(Canvas& c) {
  paintCredits(c, nullptr,
               {{"Gráficos", {"Estudio Bruvelo", "Dibujos planos, trazados a mano en código"}},
                {"Música y sonido", {"Estudio Bruvelo", "Sintetizados nota a nota"}}},
               60);
  bruvelo(c, kCreditsColumn, 580, 1.1, HeroPose::Run);
}

void paintCreditos3(Canvas& c) {
  paintCredits(c, nullptr,
               {{"Agradecimientos",
                 {"A los lectores de Vusquel", "A quienes probaron cada nivel", "Y a ti, por jugar"}}},
               130);
  // The last lines stay in view when the credits stop (their bottom edge then rests at y 500).
  title(c, "¡GRACIAS!", kCreditsColumn, 500, titleSize(c, "¡GRACIAS!", 72, 2 * kCreditsHalf));
}

/// The earlier game-over screen's picture, shown on white.
void paintGameOverScreen(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.roundedBox(20, 20, w - 40, h - 40, 40, kPaper, kInk, 6);
  c.roundedBox(40, 40, w - 80, h - 80, 28, kPaper, kRed, 4);
  title(c, "GAME OVER", w / 2, 190, titleSize(c, "GAME OVER", 150, w - 140));
  bruvelo(c, w / 2, h - 80, 2.2, HeroPose::Glum);
  cloud(c, w / 2 + 150, 300, 1.2);  // a small cloud raining on him alone
  for (int i = 0; i < 5; ++i)
    c.line(w / 2 + 112 + i * 18, 330, w / 2 + 106 + i * 18, 350 + (i % 2) * 14, kWater, 3);
}

constexpr PictureArt kFondos[] = {
    {"fondos/logovusquel.png", 820, 197, paintLogoVusquel},
    {"fondos/logo.png", 480, 397, paintLogo},
    {"fondos/cargando.png", 480, 160, paintCargando},
    {"fondos/punto.png", 18, 18, paintPunto},
    {"fondos/facebook.png", 220, 90, paintFacebook},
    {"fondos/fondocreditos.jpg", 1150, 740, paintFondoCreditos},
    {"fondos/creditos_1.png", 820, 600, paintCreditos1},
    {"fondos/creditos_2.png", 820, 600, paintCreditos2},
    {"fondos/creditos_3.png", 820, 600, paintCreditos3},
    {"fondos/gameover.png", 886, 569, paintGameOverScreen},
};

}  // namespace

std::span<const PictureArt> fondosPictures() {
  return kFondos;
}

}  // namespace tools
