/*
 * Shows a picture with texts over it until the first touch, then removes the texts, fades the
 * picture and puts the main menu in its place. A derived screen calls fMontar before fFilas, since
 * the texts go into the group made there.
 */
#include "menus/PantallaAnterior.hpp"

#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

// Ticks 1 to 19 take 0.95 off the alpha; tick 20 removes the picture instead of dimming it
// further.
constexpr double kPasoFundido = 0.05;  ///< what the picture loses each tick of its fade-out
constexpr int kTicksFundido = 20;

}  // namespace

bool fEnIngles() {
  return core::G().idioma == 1;
}

// Only the pointer to lineaSalida is kept, so the string must outlive the screen, as a literal
// does.
PantallaAnterior::PantallaAnterior(const char* lineaSalida, std::shared_ptr<core::cGraficos> s)
    : PantallaMenu(FilaPantalla{FilaPantalla::Entrada::Frames, 0, lineaSalida}),
      sprites(std::move(s)),
      m_lineaSalida(lineaSalida) {}

void PantallaAnterior::fMontar() {
  platform::Display& d = core::plataforma().display();
  fondo = d.newImage(nullptr, "fondo_fin.png", core::G().ancho / 2 - 360, 0);
  grupo = d.newGroup();
  m_toque = m_vida.fAlTocarPantalla([this](const platform::TouchEvent& t) {
    if (t.phase == platform::TouchPhase::Began && !m_dejada) {
      m_dejada = true;
      fAlSalir();
      fEliminarObjeto();
    }
    return false;
  });
}

void PantallaAnterior::fFilas(const std::vector<FilaTexto>& filas, bool centrados) {
  grupo->isVisible = false;
  for (FilaTexto f : filas) {
    if (centrados) f.x += core::G().ancho / 2;
    fTexto(f, centrados);
  }
  grupo->toFront();
  grupo->isVisible = true;
}

// The reference points into textos, so the next call may invalidate it when the vector grows.
core::cTexto& PantallaAnterior::fTexto(const FilaTexto& fila, bool centrado) {
  core::cTexto::Opciones o;
  o.texto = fila.texto;
  o.centrado = centrado;
  o.x = fila.x;
  o.y = fila.y;
  o.fuente = core::G().fuente;
  o.tamano = fila.tamano;
  o.sombra = true;
  o.desplazamientoSombra = 4;
  o.color = "blanco";
  o.colorSombra = "negro";
  textos.push_back(core::cTexto(o));
  grupo->insert(textos.back().textos);
  return textos.back();
}

void PantallaAnterior::fEliminarObjeto() {
  for (core::cTexto& t : textos) t.textos->removeSelf();
  grupo->removeSelf();
  core::plataforma().input().removeListener(m_toque);
  m_vida.fTemporizador(
      1,
      [this](const platform::TimerEvent& e) {
        if (e.count < kTicksFundido) {
          fondo->alpha -= kPasoFundido;
          return;
        }
        fondo->removeSelf();
        // Comes last because the new menu takes the slot that holds this screen.
        fPonerEnMenu(cMenu::nuevo(static_cast<bool>(sprites)));
      },
      kTicksFundido);
  core::plataforma().log().line(m_lineaSalida);
}

}  // namespace menus
