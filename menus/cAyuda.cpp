#include "menus/cAyuda.hpp"

#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr double kAlfaPanel = 100;  ///< of 255

std::vector<FilaTexto> fFilasAyuda() {
  const bool en = fEnIngles();
  return {
      {en ? "HELP!" : "¡Ayuda!", 220, 0, 50},
      {en ? "Push screen to " : "Pulsar pantalla", en ? 45.0 : 35.0, 110, 35},
      {"+", 125, 220, 25},
      {en ? "= Noooooooo!! Lost" : "= Noooooo!! Pierdes", 260, 210, 30},
      {en ? "one live!" : "una vida!", 365, 245, 30},
      {"+", 125, 298, 25},
      {en ? "= Extra Time!" : "= Tiempo Extra!", 260, en ? 295.0 : 300.0, 30},
      {"+", 125, 375, 25},
      {en ? "= Get Points!" : "= Punticos!", en ? 390.0 : 420.0, 380, 27},
  };
}

}  // namespace

core::RGB CicloAyuda::fPaso() {
  const core::RGB antes{r, v, a};
  r += paso / 2;
  v += paso;
  a += paso;
  // The test reads the blue from before the step, so the turn overshoots: 252 going up leaves 254
  // stored, 118 going down leaves 116. Blue thus swings between 116 and 254, and red and green
  // stay within 0 to 255 with it.
  if ((paso > 0 && antes.b > 250) || (paso < 0 && antes.b < 120)) paso = -paso;
  return antes;
}

cAyuda::cAyuda(std::shared_ptr<core::cGraficos> s)
    : PantallaAnterior("[-] fEliminarObjeto: OK [ Instacia Ayuda Eliminada ]", std::move(s)) {}

std::shared_ptr<cAyuda> cAyuda::nuevo(std::shared_ptr<core::cGraficos> sprites, const std::string&) {
  auto s = std::make_shared<cAyuda>(std::move(sprites));
  const core::Globals& g = core::G();
  s->fMontar();
  s->fondo2 = core::plataforma().display().newImage(nullptr, "fondo_ayuda.png", g.ancho / 2 - 202.5 - 73, 82);
  s->m_ciclo = s->m_vida.fCadaFrame([t = s.get()] {
    const core::RGB c = t->colores.fPaso();
    t->rect->setFillColor(c.r, c.g, c.b, kAlfaPanel);
  });
  s->fCargaInicial();
  core::plataforma().log().line("[+] cAyuda.new: OK [ Pantalla Ayuda Cargada ]");
  return s;
}

void cAyuda::fCargaInicial() {
  const core::Globals& g = core::G();
  platform::Engine& e = core::plataforma();
  e.audio().setChannelVolume(1, 1);
  rect = e.display().newRect(nullptr, g.ancho / 2 - 315, g.alto / 2 + 30 - 180, 630, 360);
  rect->strokeWidth = 1;
  rect->setStrokeColor(180, 180, 180);
  rect->setFillColor(colores.r, colores.v, colores.a, kAlfaPanel);
  // The pictograms were created before the panel and would otherwise lie behind it.
  fondo2->toFront();
  fFilas(fFilasAyuda(), false);
}

void cAyuda::fAlSalir() {
  // The handler goes first, since it still paints `rect`.
  core::plataforma().removeFrameHandler(m_ciclo);
  fondo2->removeSelf();
  rect->removeSelf();
}

}  // namespace menus
