/*
 * Helpers that look up the engine, sound bank and screen size in the globals on each call; only
 * the breathing step carries state between calls.
 */
#include "gameplay/Comun.hpp"

#include "core/Globals.hpp"
#include "core/cCalculos.hpp"
#include "core/cSonidos.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

platform::Engine& motor() {
  return core::plataforma();
}

const core::BancoSonidos* fBanco() {
  const auto& ref = core::G().sonidosRef;
  // The holder keeps ownership, and without one the result is null, so callers test it first.
  return ref ? ref->sonidos.get() : nullptr;
}

void fSonidoClick() {
  if (const core::BancoSonidos* b = fBanco()) core::cAudio::fReproducirEfecto(b->menus.click);
}

platform::RectPtr fCapaPantalla(const platform::GroupPtr& padre, double r, double g, double b, double a) {
  const double W = core::G().ancho, H = core::G().alto;
  // The extra 200 reaches 100 past each edge once centred.
  auto capa = core::plataforma().display().newRect(padre, 0, 0, W + 200, H + 200);
  capa->setFillColor(r, g, b, a);
  capa->x = W / 2;
  capa->y = H / 2;
  return capa;
}

double Respiracion::fPaso() {
  const auto ola = core::cCalculos::fEfectoOla(0, fase, 0.025, 3, core::cCalculos::Onda::cos, true);
  // Storing the returned angle makes the next call continue the wave.
  fase = ola.nuevoAngulo;
  return ola.resultado;
}

void fSinParte(const std::string& metodo, const std::string& parte) {
  core::plataforma().log().line("[-] " + metodo + ": NO [ " + parte + " Inexistente ]");
}

}  // namespace gameplay
