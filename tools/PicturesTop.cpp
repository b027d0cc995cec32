// "interfaz/" (the gauge masks) and the top-level pictures: the menu grounds, the purchase stamp and
// the grounds of the screens nothing in this edition opens.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "sheets/Catalogo.hpp"
#include "tools/Pictures.hpp"
#include "tools/PicturesFigures.hpp"
#include "tools/PicturesKit.hpp"

namespace tools {

namespace {

using namespace art;

// ---- Gauge masks: white shows the masked fill, black hides it; the mask is centred on the fill's
// frame and slides with the gauge's offset.

/// A fuel mask over the 200 x 50 gauge, whose fill is 78 x 22 at (79, 14). The window covers the
/// fill with room on three sides; its right edge is one column past the fill's, so the -80 offset of
/// an empty tank leaves it one column short of the fill and the tank empties from its right end.
void fuelMask(Canvas& c, double windowLeft) {
  constexpr double kRight = 158, kTop = 12, kBottom = 38;
  c.fill(kBlack);
  c.rect(windowLeft, kTop, kRight - windowLeft, kBottom - kTop, kWhite);
}

void paintFuelMaskRocket(Canvas& c) {
  fuelMask(c, 77);
}
// The engine's gauge has the same fill; its window reaches one column further left, where no offset
// of the gauge ever looks.
void paintFuelMaskEngine(Canvas& c) {
  fuelMask(c, 76);
}

/// The power fill's frame as the catalogue describes it: its box is the mask's size, its kept
/// content is where the fill lies.
sheets::CuadroHoja powerFill() {
  if (const auto get = sheets::fBuscarModuloHoja("sprites_nivel_6_cohete"))
    for (const sheets::CuadroHoja& f : get().frames)
      if (f.name == "potencia2.png") return f;
  return {"potencia2.png", {6, 10, 98, 150}, {}, {110, 160}, true, false};
}

/// The power cell's mask, as big as the fill's frame: white from the fill's top edge down to 3 px
/// above the frame's bottom, across the fill's whole width. Each 33 px step of its offset hides one
/// more quarter of the 132 px fill, from the top.
void paintPowerMask(Canvas& c) {
  const sheets::Rect fill = powerFill().spriteColorRect;
  c.fill(kBlack);
  c.rect(fill.x, fill.y, fill.width, c.height() - 3 - fill.y, kWhite);
}

// ---- Menu grounds. They are 1150 x 720, their top edge at screen y -40 and centred on x 480: a
// screen point (x, y) lies at (x + 95, y + 40) of the picture. Each is drawn in screen coordinates.

constexpr double kOffsetX = 95, kOffsetY = 40;

/// The newspaper's link in the main menu's bottom-right corner: a paper strip rising 15 degrees to
/// the right over the hidden touch zone, with the masthead and the web address.
void newspaperStrip(Canvas& c) {
  c.pushTransform(760, 610, -15);
  c.rect(-320, -40, 640, 300, kNewsprint);
  c.rect(-320, -40, 640, 4, kInk);
  c.rect(-320, -32, 640, 1.5, kInk);
  c.textCentred("VUSQUEL", 80, -12, 34, kInk, kBodyFace, true);
  c.textCentred("www.vusquel.example", 80, 16, 17, kRed, kBodyFace, true);
  for (double x = -300; x < -80; x += 50) c.rect(x, -20, 40, 4, kPrint);
  c.popTransform();
}

/// Rays from (cx, cy) out past the picture, every other one in `colour`: the comic's burst.
void rays(Canvas& c, double cx, double cy, int count, const Colour& colour) {
  for (int i = 0; i < 2 * count; i += 2) {
    const double a0 = M_PI * i / count, a1 = M_PI * (i + 1) / count;
    const Point ray[] = {{cx, cy},
                         {cx + 1600 * std::cos(a0), cy + 1600 * std::sin(a0)},
                         {cx + 1600 * std::cos(a1), cy + 1600 * std::sin(a1)}};
    c.polygon(ray, colour);
  }
}

/// Print's halftone over the box: dots on a 14 px grid, as large as `size(x, y)` says (under 1: none).
void halftone(Canvas& c, double x0, double y0, double x1, double y1, const Colour& colour,
              const std::function<double(double, double)>& size) {
  for (double y = y0; y < y1; y += 14)
    for (double x = x0 + (static_cast<int>((y - y0) / 14) % 2) * 7; x < x1; x += 14)
      if (const double r = size(x, y); r >= 1) c.circle(x, y, std::min(r, 5.0), colour);
}

/// A comic panel: paper inside an ink border, a hard shadow at its bottom right.
void panel(Canvas& c, double x0, double y0, double x1, double y1) {
  c.rect(x0 + 7, y0 + 7, x1 - x0, y1 - y0, kShadow);
  c.rect(x0, y0, x1 - x0, y1 - y0, kPaper);
  c.outline(x0, y0, x1 - x0, y1 - y0, kInk, 4);
}

/// The main menu, a comic's front page: the title over a burst of pale rays with the hero in it, a
/// print of dots behind the three plates, the newspaper's strip in the corner. The plates and the
/// stamp lie on the pale ground alone.
void paintMenuPrincipal(Canvas& c) {
  c.fill(kGround);
  c.pushTransform(kOffsetX, kOffsetY);
  rays(c, 150, 470, 16, kPaleGround);
  halftone(c, 480, -40, 1060, 480, kPaleLine,
           [](double x, double y) { return (x - 480) / 70 - (y + 40) / 60; });
  // The title clear of the share button above it, of the buttons on the right and the stamp below.
  title(c, "BRUVELO", 270, 168, titleSize(c, "BRUVELO", 128, 440));
  c.rect(70, 234, 400, 6, kRed);
  c.ellipse(116, 430, 96, 96, kPaleGround, kPaleLine, 4);
  bruvelo(c, 110, 626, 3.1, HeroPose::ThumbUp);
  newspaperStrip(c);
  c.popTransform();
}

/// A phone shaking, for the vibration switch.
void buzzingPhone(Canvas& c, double x, double y) {
  c.roundedBox(x - 19, y - 33, 38, 66, 7, kInk);
  c.roundedBox(x - 14, y - 25, 28, 44, 3, kGlass);
  c.circle(x, y + 26, 3, kPaleLine);
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 2; ++i)
      c.arc(x + side * (30 + i * 10), y, 10 + i * 6, side < 0 ? 140 : -40, side < 0 ? 220 : 40, kRed, 3);
}

/// A loudspeaker sending waves to the right, for the sounds switch.
void loudspeaker(Canvas& c, double x, double y) {
  shape(c,
        {{x - 30, y - 14},
         {x - 14, y - 14},
         {x + 6, y - 34},
         {x + 6, y + 34},
         {x - 14, y + 14},
         {x - 30, y + 14}},
        kMetal);
  for (int i = 0; i < 3; ++i) c.arc(x + 10, y, 20 + i * 16, -45, 45, kInk, 4);
}

/// A dial from green to red with its needle, for the difficulty.
void difficultyDial(Canvas& c, double x, double y, double r) {
  const Colour bands[] = {kGrass, kYellow, kRed};
  for (int i = 0; i < 3; ++i) c.arc(x, y, r, 180 + 60 * i, 240 + 60 * i, bands[i], 14);
  c.arc(x, y, r + 9, 180, 360, kInk, 3);
  c.line(x, y, x + r * 0.7 * std::cos(-M_PI / 3), y + r * 0.7 * std::sin(-M_PI / 3), kInk, 5);
  c.circle(x, y, 7, kInk);
}

/// The options, a comic page: a panel under each option's plate with a drawing of what it sets, the
/// hero in a panel of his own, and a newspaper article in the corner; the hidden credits corner stays
/// bare ground.
void paintFondoOpciones(Canvas& c) {
  c.fill(kGround);
  c.pushTransform(kOffsetX, kOffsetY);
  halftone(c, -95, -40, 420, 110, kPaleLine,
           [](double x, double y) { return 4.5 - (x + 95) / 110 - (y + 40) / 60; });
  title(c, "OPCIONES", 300, 56, titleSize(c, "OPCIONES", 88, 470));
  panel(c, 70, 108, 356, 318);  // vibration
  buzzingPhone(c, 213, 162);
  panel(c, 374, 108, 650, 318);  // the hero
  c.clip(374, 108, 276, 210);
  rays(c, 512, 210, 10, kPaperShade);
  c.unclip();
  c.outline(374, 108, 276, 210, kInk, 4);
  bruvelo(c, 512, 312, 1.75, HeroPose::ThumbUp);
  panel(c, 668, 110, 880, 362);  // music
  musicNote(c, 726, 210, 1.6, -8);
  musicNote(c, 778, 176, 1.9, 6);
  musicNote(c, 826, 224, 1.4, -4);
  panel(c, 50, 336, 650, 470);  // difficulty
  difficultyDial(c, 566, 440, 56);
  panel(c, 390, 488, 800, 632);  // sounds
  loudspeaker(c, 666, 575);
  // A newspaper article: its headline, a picture box and columns of print.
  panel(c, 50, 488, 372, 632);
  c.rect(72, 506, 278, 14, kInk);
  c.rect(72, 530, 180, 8, kPrint);
  c.rect(72, 548, 96, 66, kPaperShade);
  for (double y = 550; y < 612; y += 10) c.rect(180, y, 170, 4, kPrint);
  c.popTransform();
}

// ---- The records table. The screen writes each figure from its point, turned -15 degrees about
// its top-left corner. In the frame turned with the figures (u along a row, v down a column) the
// figures stand in a table: two rows of four columns, a clipping of two cards above the second
// column, the total under the middle two; the column sign is the tab on the first column.

constexpr double kCos15 = 0.96592582628906831, kSin15 = 0.25881904510252074;

/// A screen point in the turned frame.
Point turned(double x, double y) {
  return {x * kCos15 - y * kSin15, x * kSin15 + y * kCos15};
}

/// Where a card's label centres, from its figure's point, in the turned frame: under the box of the
/// widest figure a record can hold (six digits at the body face's 35 px: 144 x 41, its left end 54 px
/// before the point, its top 7 px under it), 14 px below that box.
constexpr double kLabelU = 18.5, kLabelV = 61.5;

struct RecordCell {
  const char* label;
  double x, y;         ///< the figure's point on the screen
  double left, right;  ///< the cell's edges along the row, turned frame
};
constexpr RecordCell kRecordCells[] = {
    {"LA LEY", 270, 110, 172, 340},
    {"SPUTNIK", 297, 195, 172, 340},
    {"PESCANDO", 150, 350, -30, 172},
    {"AIRE PURO", 177, 430, -30, 172},
    {"VAMOS DE CAZA", 360, 295, 172, 406},
    {"SERENATA", 387, 375, 172, 406},
    {"COMO PEGA LORENZO", 580, 235, 406, 631},
    {"ALTOS VUELOS", 607, 320, 406, 631},
    {"¡ESTO ES DE LOCOS!", 800, 180, 631, 856},
    {"DE PASEO", 827, 260, 631, 856},
};

/// The sheet's outline, turned frame: the first column rises to the tab's foot (v 336), the clipping
/// of cards 1 and 2 above the second (u 172-340, from v 172), the rows from v 372 to 546, and the
/// total's row under the middle columns down to v 646.
constexpr Point kSheet[] = {{-30, 336}, {172, 336}, {172, 172}, {340, 172}, {340, 372}, {856, 372},
                            {856, 546}, {631, 546}, {631, 646}, {172, 646}, {172, 546}, {-30, 546}};

/// A gold cup on its plinth, its foot at (x, y).
void trophy(Canvas& c, double x, double y, double scale) {
  Placed f(c, x, y, scale);
  c.roundedBox(-34, -18, 68, 18, 3, kWoodDark, kInk, kRim);
  c.roundedBox(-22, -30, 44, 14, 3, kYellow, kInk, kRim);
  shape(c, {{-6, -30}, {6, -30}, {4, -52}, {-4, -52}}, kYellow);
  for (double side : {-1.0, 1.0})
    c.arc(side * 30, -98, 16, side < 0 ? 80 : -80, side < 0 ? 280 : 100, kInk, 8);
  for (double side : {-1.0, 1.0})
    c.arc(side * 30, -98, 16, side < 0 ? 80 : -80, side < 0 ? 280 : 100, kYellow, 4);
  shape(c, {{-38, -126}, {38, -126}, {30, -82}, {12, -56}, {-12, -56}, {-30, -82}}, kYellow);
  c.line(-18, -116, -12, -78, kWhite, 4);
  c.textCentred("1", 0, -96, 26, kOrange, kTitleFace, false);
}

void paintFondoPuntuaciones(Canvas& c) {
  c.fill(kGround);
  c.pushTransform(kOffsetX, kOffsetY);
  title(c, "PUNTUACIONES", 470, 40, 50);
  trophy(c, 205, 628, 0.8);
  bruvelo(c, 862, 632, 1.9, HeroPose::ThumbUp);

  c.pushTransform(0, 0, -15);
  c.pushTransform(7, 9);
  c.polygon(kSheet, kShadow);
  c.popTransform();
  c.polygon(kSheet, kNewsprint, kInk, 4);
  // The rules between the cells, and the double rule over the total.
  const struct {
    double u1, v1, u2, v2;
  } rules[] = {{172, 262, 340, 262}, {-30, 372, 340, 372}, {-30, 459, 856, 459},
               {172, 336, 172, 546}, {406, 372, 406, 546}, {631, 372, 631, 546}};
  for (const auto& r : rules) c.line(r.u1, r.v1, r.u2, r.v2, kInk, 2);
  for (double v : {546.0, 552.0}) c.line(172, v, 631, v, kRed, 2.5);
  for (const RecordCell& cell : kRecordCells) {
    const Point at = turned(cell.x, cell.y);
    const double u = at.x + kLabelU, room = 2 * std::min(u - cell.left, cell.right - u) - 16;
    const std::string text = cell.label;
    body(c, text, u, at.y + kLabelV, c.fitSize(text, 20, room, kBodyFace, true), kRed);
  }
  const Point total = turned(590, 444);
  const double size = 32, width = c.textWidth("TOTAL", size, kBodyFace, true);
  body(c, "TOTAL", total.x - 106 - width / 2, total.y + 30, size);
  c.popTransform();
  c.popTransform();
}

/// The purchase stamp: a round red seal with the full edition's offer, a ribbon across its foot.
void paintSelloCompra(Canvas& c) {
  const double r = c.width() / 2.0;
  c.pushTransform(r, r, -10);
  c.ellipse(0, 3, r - 6, r - 6, kRedShade);
  c.ellipse(0, 0, r - 6, r - 6, kRed, kInk, 3);
  c.ellipse(0, 0, r - 18, r - 18, kClear, kWhite, 3);
  c.textCentred("¡JUEGO COMPLETO!", 0, -58, c.fitSize("¡JUEGO COMPLETO!", 22, 150), kWhite, kBodyFace, true);
  c.textCentred("10", 0, -4, 74, kWhite, kTitleFace, false);
  c.textCentred("NIVELES", 0, 42, 24, kWhite, kBodyFace, true);
  const Point ribbon[] = {{-r + 10, 64}, {r - 10, 64},  {r - 22, 80},
                          {r - 10, 96},  {-r + 10, 96}, {-r + 22, 80}};
  c.polygon(ribbon, kWhite, kInk, 3);
  c.textCentred("¡CÓMPRALO!", 0, 80, 22, kRed, kBodyFace, true);
  c.popTransform();
}

/// The plain panel of the earlier game's help, end and record screens: their white, shadowed texts
/// lie on it.
void paintFondoFin(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.roundedBox(10, 10, w - 20, h - 20, 36, kRedShade);
  c.roundedBox(10, 4, w - 20, h - 20, 36, kRed, kInk, 5);
  c.roundedBox(28, 22, w - 56, h - 56, 24, kClear, kPaper, 3);
}

/// The help pictograms, at the three "+" rows of the help screen (screen y 220, 298, 375, this
/// picture's y 138, 216, 293), in the 55 px left of the texts that follow the "+".
void paintFondoAyuda(Canvas& c) {
  c.pushTransform(28, 152);  // a hit enemy
  c.ellipse(0, 0, 22, 22, kLilac, kInk, 2.4);
  c.line(-10, -8, -4, -2, kInk, 2.4);
  c.line(-4, -8, -10, -2, kInk, 2.4);
  c.line(4, -8, 10, -2, kInk, 2.4);
  c.line(10, -8, 4, -2, kInk, 2.4);
  c.arc(0, 12, 7, 200, 340, kInk, 2.4);
  shotgunBurst(c, 18, -18, 0.8);
  c.popTransform();
  clockFace(c, 28, 230, 22);
  for (int i = 0; i < 3; ++i) coin(c, 20 + i * 30, 306, 12);
}

/// The shooting gallery of the earlier prototype: a fairground booth with its awning, curtains,
/// target rails and counter; the targets are the game's.
void paintFondoDisparos(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.fill(kNight);
  Dice dice(61);
  for (int i = 0; i < 40; ++i)
    c.circle(dice.between(80, w - 80), dice.between(110, 280), dice.between(1.5, 3), kLamp);
  for (double y : {300.0, 420.0}) {
    c.rect(0, y, w, 14, kWood);
    c.rect(0, y + 14, w, 4, kWoodDark);
  }
  for (double x = 0; x < w; x += 80) {  // the awning's stripes and scalloped edge
    c.rect(x, 0, 40, 80, kRed);
    c.rect(x + 40, 0, 40, 80, kWhite);
    c.ellipse(x + 20, 80, 20, 14, kRed, kInk, 2);
    c.ellipse(x + 60, 80, 20, 14, kWhite, kInk, 2);
  }
  for (double x : {0.0, w - 70}) c.rect(x, 0, 70, h, kRedShade);
  c.rect(0, 540, w, 100, kWood);
  c.rect(0, 540, w, 10, kWoodDark);
  c.rect(0, 538, w, 3, kInk);
}

void paintNewspaperTop(Canvas& c) {
  newspaperFrame(c, 100, 50);
}

}  // namespace

std::span<const PictureArt> topPictures() {
  // Built on first use: the mask's size comes from the sheet catalogue.
  static const sheets::Size cell = powerFill().spriteSourceSize;
  static const PictureArt all[] = {
      {"interfaz/gasolina_2_mask.png", 200, 50, paintFuelMaskRocket},
      {"interfaz/contador_mask.png", cell.width, cell.height, paintPowerMask},
      {"interfaz/gasolina_mask.png", 200, 50, paintFuelMaskEngine},
      {"MenuPrincipal.jpg", 1150, 720, paintMenuPrincipal},
      {"sello_compra.png", 240, 240, paintSelloCompra},
      {"FondoOpciones.jpg", 1150, 720, paintFondoOpciones},
      {"FondoPuntuaciones.jpg", 1150, 720, paintFondoPuntuaciones},
      {"fondo_fin.png", 720, 640, paintFondoFin},
      {"fondo_ayuda.png", 405, 320, paintFondoAyuda},
      {"fondoDisparos.png", 960, 640, paintFondoDisparos},
      {"fondo_periodico.png", 1160, 740, paintNewspaperTop},
  };
  return all;
}

}  // namespace tools
