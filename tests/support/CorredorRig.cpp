/*
 * Builds a runner match through the screen table and plays a few gestures on it. Options go into
 * the globals before the match is built from them, and the base rig supplies the waiting and
 * pressing.
 */
#include "tests/support/CorredorRig.hpp"

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Registro.hpp"
#include "minigames/Registro.hpp"

namespace corredor_rig {

using platform::TouchPhase;

Carrera::Carrera(const std::string& clave, const std::string& dificultad, bool musica, bool sonidos) {
  gameplay::fRegistrarPantallas(core::pantallas());
  minigames::fRegistrarPantallas(core::pantallas());
  core::G().dificultad = dificultad;
  core::G().musica = musica;
  core::G().sonidos = sonidos;
  core::G().partida = core::pantallas().cJuego(1, clave);
  partida = std::dynamic_pointer_cast<gameplay::cJuego>(core::G().partida);
  // Stays null when the key builds another minigame, and fInterfaz then answers null too.
  if (partida) corredor = std::dynamic_pointer_cast<minigames::cCorrer>(partida->miniJuego);
}

void Carrera::fCerrarIntro() {
  // Held locally, so both presses go to the same panel.
  const auto intro = corredor->popup;
  fPulsarPanel(intro);
  fPulsarPanel(intro);
}

void Carrera::fTocar() {
  juego.tocar(TouchPhase::Began, 600, 400);
  step();
  juego.tocar(TouchPhase::Ended, 600, 400);
}

bool Carrera::fCaerEnAgujero() {
  if (fHasta([&] { return corredor->bruvelo.pulsacion; }, 600) <= 0) return false;
  corredor->bruvelo.caida = true;
  corredor->fBruveloAccion(gameplay::Accion::Caida);
  return true;
}

}  // namespace corredor_rig
