#include "menus/cGameOver.hpp"

#include "menus/PantallaMenu.hpp"
#include "menus/cMenu.hpp"
#include "platform/runtime/Engine.hpp"

namespace menus {

namespace {

constexpr double kPaso = 0.05;  ///< the cover's step a tick, down and up

}  // namespace

std::shared_ptr<cGameOver> cGameOver::nuevo(std::shared_ptr<core::cGraficos> sprites) {
  auto s = std::make_shared<cGameOver>();
  s->sprites = std::move(sprites);
  s->fCargaInicial();
  core::plataforma().log().line("[+] cLogo.new: OK [ Pantalla Logo Cargada ]");
  return s;
}

void cGameOver::fCargaInicial() {
  const core::Globals& g = core::G();
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();
  e.audio().setChannelVolume(1, 0.5);

  grupo = d.newGroup();
  fondo = d.newImage(nullptr, "fondos/gameover.png", g.ancho / 2 - 443, g.alto / 2 - 284.5);
  rect = d.newRect(nullptr, 0, 0, g.ancho + 200, g.alto + 200);
  rect->x = g.ancho / 2;
  rect->y = g.alto / 2;
  rect->setFillColor(255, 255, 255);
  grupo->insert(rect);
  grupo->toBack();
  negro = fNuevoNegro(nullptr, 1200, 720);

  const auto bajar = [this] { return fPasoAlfa(*negro, -kPaso); };
  if (bajar()) m_vida.fCadaTick(m_cortina, bajar);
  temporizador = m_vida.fTemporizador(2000, [this] { fEliminarObjeto(); });
}

void cGameOver::fEliminarObjeto() {
  platform::Engine& e = core::plataforma();
  e.log().line("[-] fEliminarObjeto: OK [ Instacia Logo Eliminada ]");
  m_vida.fTemporizador(500, [this] {
    const auto subir = [this] {
      if (fPasoAlfa(*negro, kPaso)) return true;
      m_vida.fTemporizador(kEsperaOpaco, [this] {
        fondo->removeSelf();
        rect->removeSelf();
        grupo->removeSelf();
        negro->removeSelf();
        core::Globals& g = core::G();
        core::plataforma().retire(g.logo);
        g.logo.reset();
        fPonerEnMenu(cMenu::nuevo(true));
      });
      return false;
    };
    if (subir()) m_vida.fCadaTick(m_cortina, subir);
  });
}

}  // namespace menus
