#include "gameplay/Comun.hpp"

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "core/cSonidos.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

void fSonidoClick() {
  const auto& ref = core::G().sonidosRef;
  if (ref && ref->sonidos) core::cAudio::fReproducirEfecto(ref->sonidos->menus.click);
}

double Respiracion::fPaso() {
  const auto ola = core::cCalculos::fEfectoOla(0, fase, 0.025, 3, core::cCalculos::Onda::cos, true);
  fase = ola.nuevoAngulo;
  return ola.resultado;
}

void fSinParte(const std::string& metodo, const std::string& parte) {
  core::plataforma().log().line("[-] " + metodo + ": NO [ " + parte + " Inexistente ]");
}

}  // namespace gameplay
