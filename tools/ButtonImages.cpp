#include "tools/ButtonImages.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace tools {
namespace {

/// How a button reads: a plain label; a setting shown with its value (a switch off or on, or one of
/// the difficulties); or a tall sign over a column of the records screen.
enum class Look { Plain, Choice, Off, On, Board };

struct ButtonArt {
  std::string_view frame;  ///< the frame's name in the buttons' sheet
  std::string_view title;
  std::string_view value;  ///< the setting's value, under the title; empty for a plain button
  Look look;
};

// Matched by frame name, so a reordered sheet cannot give a button another's text.
constexpr ButtonArt kButtons[] = {
    {"BotonMenu.png", "MENÚ", "", Look::Plain},
    {"Continuar.png", "CONTINUAR", "", Look::Plain},
    {"FCancelar.png", "CANCELAR", "", Look::Plain},
    {"Jugar.png", "JUGAR", "", Look::Plain},
    {"ODificil.png", "DIFICULTAD", "DIFÍCIL", Look::Choice},
    {"OMedio.png", "DIFICULTAD", "MEDIO", Look::Choice},
    {"OMusicaOff.png", "MÚSICA", "NO", Look::Off},
    {"OMusicaOn.png", "MÚSICA", "SÍ", Look::On},
    {"OSonidoOff.png", "SONIDO", "NO", Look::Off},
    {"OSonidoOn.png", "SONIDO", "SÍ", Look::On},
    {"OVibracionOff.png", "VIBRACIÓN", "NO", Look::Off},
    {"OVibracionOn.png", "VIBRACIÓN", "SÍ", Look::On},
    {"Ofacil.png", "DIFICULTAD", "FÁCIL", Look::Choice},
    {"PBorrar_02.png", "BORRAR", "", Look::Plain},
    {"PDificil.png", "DIFÍCIL", "", Look::Board},
    {"PFacil.png", "FÁCIL", "", Look::Board},
    {"PMedio.png", "MEDIO", "", Look::Board},
    {"SalirMenu.png", "SALIR AL MENÚ", "", Look::Plain},
    {"ZCancelar.png", "CANCELAR", "", Look::Plain},
    {"ZEnviar.png", "ENVIAR", "", Look::Plain},
    {"ZOk.png", "OK", "", Look::Plain},
    {"ZSiguiente.png", "SIGUIENTE", "", Look::Plain},
    {"opciones.png", "OPCIONES", "", Look::Plain},
    {"puntuaciones.png", "PUNTUACIONES", "", Look::Plain},
};

const Colour kRed = Colour::rgb(189, 37, 52);
const Colour kRedShade = Colour::rgb(122, 22, 34);
const Colour kGrey = Colour::rgb(150, 150, 150);
const Colour kGreyShade = Colour::rgb(100, 100, 100);
const Colour kWhite = Colour::rgb(255, 255, 255);
const Colour kRule = Colour::rgb(255, 255, 255, 0.35);

/// The text, centred on (cx, cy), as large as fits `maxWidth` up to `size`.
void fittedText(Canvas& c, std::string_view text, double cx, double cy, double size, double maxWidth,
                const Colour& colour) {
  const std::string s(text);
  c.textCentred(s, cx, cy, c.fitSize(s, size, maxWidth), colour);
}

}  // namespace

void paintButton(Canvas& c, const sheets::CuadroHoja& frame) {
  const auto* found = std::find_if(std::begin(kButtons), std::end(kButtons),
                                   [&](const ButtonArt& b) { return b.frame == frame.name; });
  const std::string fallback = frame.name.substr(0, frame.name.rfind('.'));
  const ButtonArt art =
      found != std::end(kButtons) ? *found : ButtonArt{frame.name, fallback, "", Look::Plain};

  const sheets::Rect& r = frame.textureRect;
  const double x = r.x, y = r.y, w = r.width, h = r.height;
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
      fittedText(c, art.title, cx, y + faceH / 2, faceH * 0.45, w * 0.82, kWhite);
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
    case Look::Board: {
      // The sign heads a column of scores: its word on top, a rule under it, faint rows below.
      const double wordY = y + faceH * 0.18;
      fittedText(c, art.title, cx, wordY, faceH * 0.16, w * 0.84, kWhite);
      c.rect(x + w * 0.1, wordY + faceH * 0.12, w * 0.8, 3, kWhite);
      for (int i = 1; i <= 3; ++i)
        c.rect(x + w * 0.14, wordY + faceH * (0.12 + 0.19 * i), w * 0.72, 2, kRule);
      break;
    }
  }
}

}  // namespace tools
