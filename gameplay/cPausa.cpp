#include "gameplay/cPausa.hpp"

#include "core/Globals.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/MiniJuego.hpp"
#include "gameplay/cUI.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

std::shared_ptr<cPausa> cPausa::nuevo(std::shared_ptr<core::TablaSprites>, const std::shared_ptr<cUI>& ui) {
  // fCargarMenu calls shared_from_this, which needs an owning shared pointer, so it runs here and
  // not in a constructor.
  auto p = std::make_shared<cPausa>();
  p->ui = ui;
  p->fCargarMenu();
  return p;
}

void cPausa::fCargarMenu() {
  platform::Engine& e = core::plataforma();
  platform::Display& d = e.display();
  const double W = core::G().ancho, H = core::G().alto;

  menu = d.newGroup();
  fCapaPantalla(menu, 50, 50, 50, 200);
  // The group turns about the dim layer's centre, and stands 15 px lower than its coordinates say.
  menu->setReferencePoint(platform::RefPoint::Center);
  menu->x = W / 2;
  menu->y = H / 2 + 15;
  auto fondo = d.newImage(menu, "popup/Fondo_PopUps.png");
  fondo->x = menu->x;
  fondo->y = menu->y - 10;
  auto pagina = d.newImage(menu, "popup/PopUp_Pausa.png");
  pagina->x = fondo->x;
  pagina->y = fondo->y - 35;

  submenu = d.newGroup();
  submenu->x = W / 2;
  submenu->y = H / 2 + 205;
  submenu->alpha = 0;
  const struct {
    const char* imagen;
    double x;
    bool continuar;
  } kBotones[] = {{"popup/Continuar.png", -170, true}, {"popup/SalirMenu.png", 195, false}};
  for (int i = 0; i < 2; ++i) {
    Boton& b = botones[i];
    b.imagen = d.newImage(submenu, kBotones[i].imagen);
    b.imagen->x = kBotones[i].x;
    b.imagen->y = 0;
    b.continuar = kBotones[i].continuar;
    m_vida.fAlTocar(b.imagen,
                    [this, i](const platform::TouchEvent& ev) { return fPulsacion(botones[i], ev); });
  }

  // The breathing runs every frame: the world is stopped while the menu is up.
  m_respiracion = m_vida.fCadaFrame([this] {
    const double w = m_respira.fPaso();
    menu->xScale = menu->yScale = 1 + w / 2;
    submenu->xScale = submenu->yScale = 1 + 2 * w;
  });

  // The entrance: the buttons fade in, and only then take a press.
  m_vida.fTemporizador(10, [this] {
    platform::TweenTo t;
    t.delay = 100;
    t.time = 500;
    t.alpha = 1;
    m_vida.fTween(submenu, std::move(t), [this] { pulsacionOk = true; });
  });
}

bool cPausa::fPulsacion(const Boton& boton, const platform::TouchEvent& e) {
  if (e.phase != platform::TouchPhase::Ended || !pulsacionOk) return false;
  // Cleared before anything else, so a second touch cannot act on the same menu.
  pulsacionOk = false;
  // `boton` lives inside this object, and the teardown below may drop the interface's hold on it,
  // so the choice is copied out first. Nothing after the teardown reads a member.
  const bool continuar = boton.continuar;
  fSonidoClick();
  fDestructorClase();
  if (continuar) {
    core::G().run = true;
    return true;
  }
  // The leave button ends the match through the match object, with the world still stopped.
  if (auto partida = std::dynamic_pointer_cast<iJuego>(core::G().partida))
    partida->fDestructorClase(Motivo::Verdadero);
  else
    core::plataforma().log().line("[-] cPausa: NO [ Sin Partida Que Terminar ]");
  return true;
}

void cPausa::fDestructorClase() {
  if (m_destruido) return;
  m_destruido = true;
  core::plataforma().removeFrameHandler(m_respiracion);
  m_vida.fSoltar();
  for (const auto& g : {menu, submenu}) {
    for (int i = g->numChildren(); i >= 1; --i) g->child(i)->removeSelf();
    g->removeSelf();
  }
  if (auto u = ui.lock(); u && u->menu.get() == this) u->menu.reset();
}

}  // namespace gameplay
