/*
 * Small helpers that read the globals and the platform for the sound bank, the shake and the
 * frame, or fill in records with the values the minigames have in common.
 */
#include "minigames/comun/MiniJuegoPiezas.hpp"

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace minigames {

core::BancoSonidos* fBancoSonidos(std::unique_ptr<core::BancoSonidos>& vacio) {
  const core::Globals& g = core::G();
  if (g.sonidosRef && g.sonidosRef->sonidos) return g.sonidosRef->sonidos.get();
  // A fallback call replaces what vacio held, so a pointer from an earlier fallback on the same
  // vacio is no longer valid.
  vacio = std::make_unique<core::BancoSonidos>();
  return vacio.get();
}

core::cAudio::Opciones fEnBucle() {
  core::cAudio::Opciones o;
  o.loops = -1;
  return o;
}

std::string fCanal(const platform::Channel& c) {
  // Only the number is tested, so a handle whose play is over still prints its number.
  return c ? std::to_string(c.number) : "nil";
}

void fVibrar() {
  if (core::G().vibracion) core::plataforma().system().vibrate();
}

platform::ImagePtr fFondoPeriodico() {
  const core::Globals& g = core::G();
  // An ancho of 1280 and an alto of 800 put the corner at (65, 35).
  return core::plataforma().display().newImage(nullptr, "scrolls/fondo_periodico.png", g.ancho / 2 - 575,
                                               g.alto / 2 - 365);
}

void fCartel(gameplay::iCartel& cartel, const std::string& texto, double tamano, double espaciado, double x,
             double y, gameplay::AnimacionLetras animacion, double tiempoVida,
             gameplay::Desvanecimiento desvanecimiento) {
  gameplay::ParametrosCartel p;
  p.texto = texto;
  p.tamano = tamano;
  p.espaciado = espaciado;
  p.centrado = 5;
  p.x = x;
  p.y = y;
  p.opacidad = 0;
  p.aleatorio = false;
  p.animacionLetras = animacion;
  p.tiempoVida = tiempoVida;
  p.desvanecimiento = desvanecimiento;
  cartel.fNuevoCartel(p);
}

}  // namespace minigames
