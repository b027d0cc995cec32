/*
 * Turns a player's presses on panels and the pause menu into touches at the centre of their nodes.
 * Waiting is done by stepping frames until the panel reports that it takes presses, since a press
 * depends on that state. A null panel, interface or pause menu makes the call do nothing.
 */
#include "tests/support/PartidaRig.hpp"

#include "gameplay/cPausa.hpp"

namespace partida_rig {

using platform::TouchPhase;
using testing_rig::fCentro;

void Partida::fPulsar(const platform::NodePtr& n, bool pasoFinal) {
  // The centre is taken once, so the release lands where the press did even if the node moves
  // during the step.
  const platform::Point c = fCentro(n);
  juego.tocar(TouchPhase::Began, c.x, c.y);
  step();
  juego.tocar(TouchPhase::Ended, c.x, c.y);
  if (pasoFinal) step();
}

void Partida::fPulsarPanel(const std::shared_ptr<gameplay::cPopUp>& panel, int limite) {
  if (!panel) return;
  // fHasta steps before it tests, so at least one frame passes with a positive limit. Its result
  // is not used: the press follows even when the limit runs out.
  fHasta([&] { return panel->pulsacionOk; }, limite);
  fPulsar(panel->boton, true);
}

void Partida::fPausar() {
  gameplay::cUI* ui = fInterfaz();
  if (!ui) return;
  // No final step here: the first step of the wait below serves the release. The menu is read
  // afresh in each frame, as it may not exist yet.
  fPulsar(ui->links.pausa, false);
  fHasta([&] { return ui->menu && ui->menu->pulsacionOk; }, 120);
}

void Partida::fBotonPausa(bool continuar) {
  gameplay::cUI* ui = fInterfaz();
  const auto menu = ui ? ui->menu : nullptr;
  if (!menu) return;
  for (const auto& b : menu->botones)
    if (b.continuar == continuar) fPulsar(b.imagen, true);
}

}  // namespace partida_rig
