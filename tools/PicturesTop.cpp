// "interfaz/" (the gauge masks) and the top-level pictures: the menu grounds, the purchase stamp and
// the grounds of the screens nothing in this edition opens.

#include <algorithm>
#include <cmath>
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

void paintMenuPrincipal(Canvas& c) {
  c.fill(kGround);
  c.pushTransform(kOffsetX, kOffsetY);
  // The title clear of the share button above it, of the buttons on the right and the stamp below.
  title(c, "BRUVELO", 270, 168, titleSize(c, "BRUVELO", 128, 440));
  c.rect(70, 234, 400, 6, kRed);
  c.ellipse(116, 430, 96, 96, kPaleGround, kPaleLine, 4);
  bruvelo(c, 110, 626, 3.1, HeroPose::ThumbUp);
  newspaperStrip(c);
  c.popTransform();
}

void paintFondoOpciones(Canvas& c) {
  c.fill(kGround);
  c.pushTransform(kOffsetX, kOffsetY);
  title(c, "OPCIONES", 330, 100, 96);
  c.rect(110, 162, 440, 6, kRed);
  bruvelo(c, 150, 630, 1.5, HeroPose::Stand);
  c.popTransform();
}

/// The records screen: its title, and beside each card's figure point its title, turned -15 degrees
/// like the figures. Each label sits above its figure in the turned frame, except the two of the
/// left pair, which go under theirs, clear of the column sign.
void paintFondoPuntuaciones(Canvas& c) {
  c.fill(kGround);
  c.pushTransform(kOffsetX, kOffsetY);
  title(c, "PUNTUACIONES", 470, 40, 50);
  const struct {
    const char* text;
    double x, y;
    bool below;
  } cards[] = {
      {"LA LEY", 270, 110, false},
      {"SPUTNIK", 297, 195, false},
      {"PESCANDO", 150, 350, true},
      {"AIRE PURO", 177, 430, true},
      {"VAMOS DE CAZA", 360, 295, false},
      {"SERENATA", 387, 375, false},
      {"COMO PEGA LORENZO", 580, 235, false},
      {"ALTOS VUELOS", 607, 320, false},
      {"¡ESTO ES DE LOCOS!", 800, 180, false},
      {"DE PASEO", 827, 260, false},
  };
  for (const auto& card : cards) {
    // The figure's centre is a quarter of its height under its point; the label sits just outside
    // the 160 x 60 the figure may take.
    c.pushTransform(card.x, card.y + 10, -15);
    const double y = card.below ? 40 : -38;
    const double size = c.fitSize(card.text, 20, 215, kBodyFace, true);
    c.textCentred(card.text, 0, y, size, kRed, kBodyFace, true);
    c.popTransform();
  }
  c.pushTransform(590, 454, -15);
  c.textCentred("TOTAL", -170, 0, 30, kInk, kBodyFace, true);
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
