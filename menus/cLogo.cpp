/*
 * Fades two pictures in and out, one after the other, over a plain ground and then hands over to
 * the main menu. nuevo builds the visuals through fCargaInicial, which starts fMaquina on the
 * frame event; the picture, phase and wait counters carry the state from frame to frame. After the
 * second picture fEliminarObjeto stops that handler and starts a timer, which removes the visuals,
 * empties the slot and builds cMenu.
 */
#include "menus/cLogo.hpp"

#include "menus/PantallaMenu.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr int kEspera = 20;       ///< frames before a picture and at full alpha
constexpr double kPaso = 0.03;    ///< alpha a frame
constexpr int kTicksSalida = 20;  ///< 1 ms ticks between the last picture and the main menu

}  // namespace

std::shared_ptr<cLogo> cLogo::nuevo() {
  auto l = std::make_shared<cLogo>();
  l->fCargaInicial();
  core::plataforma().log().line("[+] cLogo.new: OK [ Pantalla Logo Cargada ]");
  return l;
}

void cLogo::fCargaInicial() {
  const core::Globals& g = core::G();
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();
  e.audio().setChannelVolume(1, 0.5);

  grupo = d.newGroup();
  fondo_1 = d.newImage(nullptr, "fondos/logovusquel.png", g.ancho / 2 - 410, g.alto / 2 - 98.5);
  fondo_2 = d.newImage(nullptr, "fondos/logo.png", g.ancho / 2 - 240, g.alto / 2 - 198.5);
  rect = d.newRect(nullptr, 0, 0, g.ancho + 200, g.alto + 200);
  rect->x = g.ancho / 2;
  rect->y = g.alto / 2;
  rect->setFillColor(kGris, kGris, kGris);
  grupo->insert(rect);
  grupo->toBack();
  grupo->isVisible = true;
  fondo_1->alpha = 0;
  fondo_2->alpha = 0;
  m_maquina = m_vida.fCadaFrame([this] { fMaquina(); });
}

// A picture waits 20 frames while clear, rises by 0.03 a frame (about 34 frames from 0 to 1),
// waits 20 more at full alpha and falls again. m_contador is zeroed after the rise but not after
// the fall, so phase 3 follows on the very next frame.
void cLogo::fMaquina() {
  if (m_imagen > 2) {
    fEliminarObjeto();
    return;
  }
  const platform::ImagePtr& imagen = m_imagen == 1 ? fondo_1 : fondo_2;
  if (m_contador < kEspera) {
    ++m_contador;
  } else if (m_fase == 1) {
    if (!fPasoAlfa(*imagen, kPaso)) {
      m_fase = 2;
      m_contador = 0;
    }
  } else if (m_fase == 2) {
    if (!fPasoAlfa(*imagen, -kPaso)) m_fase = 3;
  } else {
    m_contador = 0;
    ++m_imagen;
    m_fase = 1;
  }
}

void cLogo::fEliminarObjeto() {
  platform::Engine& e = core::plataforma();
  e.removeFrameHandler(m_maquina);
  e.log().line("[-] fEliminarObjeto: OK [ Instacia Logo Eliminada ]");
  m_vida.fTemporizador(
      1,
      [this](const platform::TimerEvent& t) {
        // Ticks 1 to 19 do nothing; the whole hand-over happens on tick 20.
        if (t.count < kTicksSalida) return;
        fondo_1->removeSelf();
        fondo_2->removeSelf();
        rect->removeSelf();
        grupo->removeSelf();
        core::Globals& g = core::G();
        core::plataforma().retire(g.logo);
        g.logo.reset();
        fPonerEnMenu(cMenu::nuevo(true));
      },
      kTicksSalida);
}

}  // namespace menus
