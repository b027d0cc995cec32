#include "tools/ButtonImages.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace tools {
namespace {

/// How a button reads: a plain label; a setting shown with its value (a switch off or on, or one of
/// the difficulties); or a tall sign over a column of the records screen.
enum class Look { Plain, Choice, Off, On, Board };

/// Where the plate lies in its frame: the frame is the touch area the screen gives; the plate may be
/// smaller, so that neighbouring plates keep apart. 0 x 0: the whole frame.
struct Plate {
  double w = 0, h = 0;
  bool low = false;  ///< against the frame's bottom edge instead of in its middle
  double text = 0;   ///< the largest text size, so that plates of one size letter alike; 0: as fits
};

struct ButtonArt {
  std::string_view frame;  ///< the frame's name in the buttons' sheet
  std::string_view title;
  std::string_view value;  ///< the setting's value, under the title; empty for a plain button
  Look look;
  Plate plate = {};
};

// The menus' plates in a few sizes: the main menu's three, the back button, the option switches and
// the difficulty. The delete button keeps clear of the records' total above it.
constexpr Plate kMenuPlate{340, 92, false, 32}, kPlayPlate{320, 116}, kBackPlate{196, 84};
constexpr Plate kSwitchPlate{164, 84}, kChoicePlate{360, 84}, kDeletePlate{197, 80, true};

// Matched by frame name, so a reordered sheet cannot give a button another's text.
constexpr ButtonArt kButtons[] = {
    {"BotonMenu.png", "MENÚ", "", Look::Plain, kBackPlate},
    {"Continuar.png", "CONTINUAR", "", Look::Plain},
    {"FCancelar.png", "CANCELAR", "", Look::Plain},
    {"Jugar.png", "JUGAR", "", Look::Plain, kPlayPlate},
    {"ODificil.png", "DIFICULTAD", "DIFÍCIL", Look::Choice, kChoicePlate},
    {"OMedio.png", "DIFICULTAD", "MEDIO", Look::Choice, kChoicePlate},
    {"OMusicaOff.png", "MÚSICA", "NO", Look::Off, kSwitchPlate},
    {"OMusicaOn.png", "MÚSICA", "SÍ", Look::On, kSwitchPlate},
    {"OSonidoOff.png", "SONIDO", "NO", Look::Off, kSwitchPlate},
    {"OSonidoOn.png", "SONIDO", "SÍ", Look::On, kSwitchPlate},
    {"OVibracionOff.png", "VIBRACIÓN", "NO", Look::Off, kSwitchPlate},
    {"OVibracionOn.png", "VIBRACIÓN", "SÍ", Look::On, kSwitchPlate},
    {"Ofacil.png", "DIFICULTAD", "FÁCIL", Look::Choice, kChoicePlate},
    {"PBorrar_02.png", "BORRAR", "", Look::Plain, kDeletePlate},
    {"PDificil.png", "DIFÍCIL", "", Look::Board},
    {"PFacil.png", "FÁCIL", "", Look::Board},
    {"PMedio.png", "MEDIO", "", Look::Board},
    {"SalirMenu.png", "SALIR AL MENÚ", "", Look::Plain},
    {"ZCancelar.png", "CANCELAR", "", Look::Plain},
    {"ZEnviar.png", "ENVIAR", "", Look::Plain},
    {"ZOk.png", "OK", "", Look::Plain},
    {"ZSiguiente.png", "SIGUIENTE", "", Look::Plain},
    {"opciones.png", "OPCIONES", "", Look::Plain, kMenuPlate},
    {"puntuaciones.png", "PUNTUACIONES", "", Look::Plain, kMenuPlate},
};

const Colour kRed = Colour::rgb(189, 37, 52);
const Colour kRedShade = Colour::rgb(122, 22, 34);
const Colour kGrey = Colour::rgb(150, 150, 150);
const Colour kGreyShade = Colour::rgb(100, 100, 100);
const Colour kWhite = Colour::rgb(255, 255, 255);

/// The text, centred on (cx, cy), as large as fits `maxWidth` up to `size`.
void fittedText(Canvas& c, std::string_view text, double cx, double cy, double size, double maxWidth,
                const Colour& colour) {
  const std::string s(text);
  c.textCentred(s, cx, cy, c.fitSize(s, size, maxWidth), colour);
}

/// The records' column sign: the tab of the records table, on the table's -15 degree slant. The sign
/// stands centred at (115, 217) on the screen, so its frame's corner is the screen's (8, 103); in the
/// frame turned with the table the tab stands over the first column, its foot on the column's top edge
/// (v 336 to 339), and the three dots say which of the three columns shows.
void paintTab(Canvas& c, const sheets::CuadroHoja& frame, std::string_view word) {
  const sheets::Rect& r = frame.textureRect;
  const int column = word == "FÁCIL" ? 0 : word == "MEDIO" ? 1 : 2;
  constexpr double kLeft = -10, kRight = 122, kTop = 232, kFoot = 339, kRadius = 18;
  c.pushTransform(r.x - 8, r.y - 103);
  c.pushTransform(0, 0, -15);
  c.clip(kLeft - 10, kTop - 10, kRight - kLeft + 20, kFoot - kTop + 10);  // square at its foot
  c.roundedRect(kLeft + 5, kTop + 5, kRight - kLeft, kFoot - kTop + 20, kRadius, kRedShade);
  // Its rim on three sides: its foot runs into the table.
  c.roundedBox(kLeft, kTop, kRight - kLeft, kFoot - kTop + 20, kRadius, kRed, Colour::rgb(20, 20, 20), 4);
  c.unclip();
  const double cx = (kLeft + kRight) / 2;
  fittedText(c, word, cx, kTop + 42, 34, kRight - kLeft - 24, kWhite);
  for (int i = 0; i < 3; ++i) {
    const double x = cx + (i - 1) * 22, y = kTop + 80;
    if (i == column)
      c.ellipse(x, y, 7, 7, kWhite);
    else
      c.ellipse(x, y, 6, 6, kRed, kWhite, 2);
  }
  c.popTransform();
  c.popTransform();
}

}  // namespace

void paintButton(Canvas& c, const sheets::CuadroHoja& frame) {
  const auto* found = std::find_if(std::begin(kButtons), std::end(kButtons),
                                   [&](const ButtonArt& b) { return b.frame == frame.name; });
  const std::string fallback = frame.name.substr(0, frame.name.rfind('.'));
  const ButtonArt art =
      found != std::end(kButtons) ? *found : ButtonArt{frame.name, fallback, "", Look::Plain};
  if (art.look == Look::Board) return paintTab(c, frame, art.title);

  const sheets::Rect& r = frame.textureRect;
  const double w = art.plate.w > 0 ? std::min<double>(art.plate.w, r.width) : r.width;
  const double h = art.plate.h > 0 ? std::min<double>(art.plate.h, r.height) : r.height;
  const double x = r.x + (r.width - w) / 2;
  const double y = art.plate.low ? r.y + r.height - h - 4 : r.y + (r.height - h) / 2;
  const bool off = art.look == Look::Off;
  // A darker rim under the face gives the button its thickness.
  const double rim = std::max(3.0, h / 20);
  const double radius = std::min(h * 0.25, 28.0);
  const double faceH = h - rim;
  c.roundedRect(x, y, w, h, radius, off ? kGreyShade : kRedShade);
  c.roundedRect(x, y, w, faceH, radius, off ? kGrey : kRed);

  const double cx = x + w / 2;
  switch (art.look) {
    case Look::Plain:
      fittedText(c, art.title, cx, y + faceH / 2, art.plate.text > 0 ? art.plate.text : faceH * 0.45,
                 w * 0.82, kWhite);
      break;
    case Look::Choice:
    case Look::Off:
    case Look::On: {
      fittedText(c, art.title, cx, y + faceH * 0.3, faceH * 0.3, w * 0.86, kWhite);
      // The value sits on a pill: white on a red button, dark on a greyed one.
      const double pillW = std::min(w * 0.62, faceH * 2.2), pillH = faceH * 0.36;
      const double pillY = y + faceH * 0.72 - pillH / 2;
      c.roundedRect(cx - pillW / 2, pillY, pillW, pillH, pillH / 2, off ? kGreyShade : kWhite);
      fittedText(c, art.value, cx, pillY + pillH / 2, pillH * 0.72, pillW * 0.86, off ? kGrey : kRed);
      break;
    }
    case Look::Board:
      break;
  }
}

}  // namespace tools
