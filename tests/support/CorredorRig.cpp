#include "tests/support/CorredorRig.hpp"

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Registro.hpp"
#include "gameplay/cPausa.hpp"
#include "minigames/Registro.hpp"

namespace corredor_rig {

using platform::TouchPhase;

platform::Point fCentro(const platform::NodePtr& n) {
  const platform::Bounds b = n->stageBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

Carrera::Carrera(const std::string& clave, const std::string& dificultad, bool musica, bool sonidos) {
  gameplay::fRegistrarPantallas(core::pantallas());
  minigames::fRegistrarPantallas(core::pantallas());
  core::G().dificultad = dificultad;
  core::G().musica = musica;
  core::G().sonidos = sonidos;
  core::G().partida = core::pantallas().cJuego(1, clave);
  partida = std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
  if (partida) corredor = std::dynamic_pointer_cast<minigames::cCorrer>(partida->miniJuego);
}

void Carrera::fPulsarPanel(const std::shared_ptr<gameplay::cPopUp>& panel) {
  if (!panel) return;
  fHasta([&] { return panel->pulsacionOk; }, 120);
  const platform::Point c = fCentro(panel->boton);
  juego.tocar(TouchPhase::Began, c.x, c.y);
  step();
  juego.tocar(TouchPhase::Ended, c.x, c.y);
  step();
}

void Carrera::fCerrarIntro() {
  const auto intro = corredor->popup;
  fPulsarPanel(intro);
  fPulsarPanel(intro);
}

void Carrera::fTocar() {
  juego.tocar(TouchPhase::Began, 600, 400);
  step();
  juego.tocar(TouchPhase::Ended, 600, 400);
}

void Carrera::fPausar() {
  const platform::Point c = fCentro(corredor->ui->links.pausa);
  juego.tocar(TouchPhase::Began, c.x, c.y);
  step();
  juego.tocar(TouchPhase::Ended, c.x, c.y);
  fHasta([&] { return corredor->ui->menu && corredor->ui->menu->pulsacionOk; }, 120);
}

void Carrera::fBotonPausa(bool continuar) {
  const auto menu = corredor->ui->menu;
  if (!menu) return;
  for (const auto& b : menu->botones) {
    if (b.continuar != continuar) continue;
    const platform::Point c = fCentro(b.imagen);
    juego.tocar(TouchPhase::Began, c.x, c.y);
    step();
    juego.tocar(TouchPhase::Ended, c.x, c.y);
    step();
  }
}

}  // namespace corredor_rig
