/*
 * Moves the rocket by changing the Nave and ControlVuelo it is given. fPasoControl picks thrust or
 * glide from c.empuje, and both adjust position, nose, speed and velVertical. Thrust that ends
 * above the ceiling clears the flag, so the next frame glides. Until fPasoEntrada sets centrado, a
 * glide leaves y alone.
 */
#include "minigames/ReglasVuelo.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/cCalculos.hpp"

namespace minigames {

namespace {

double fRadianes(double grados) {
  return grados * std::numbers::pi / 180;
}

void fPlaneo(ControlVuelo& c, Nave& n, PasoControl& r,
             const std::function<std::optional<bool>(double)>& fGasolina) {
  if (r.volumenes) {
    Volumenes& v = *r.volumenes;
    v.rapido = v.rapido - 0.1 < 0 ? 0 : v.rapido - 0.1;
    v.lento = 1;
  }
  c.contadorEstela += 1.25;
  if (c.planeoPendiente) {
    r.animacion = Animacion::Planeo;
    c.planeoPendiente = false;
  }
  if (n.rotacion <= n.rotacionInicial + 15) {
    n.rotacion += 0.5;
    n.rotacionHitbox -= 0.5;
  }
  // With fuel, a falling rocket drifts back towards x 200; in a dry glide it goes forward by
  // velVertical, and the fall builds half as fast.
  if (!c.planeoSeco) {
    if (c.velVertical > 0) {
      fGasolina(-0.05);
      if (n.x - 3 >= 200)
        n.x -= 3;
      else
        n.x += 2;
    } else if (n.x - 4 >= 150) {
      n.x -= 1;
    }
    if (c.velVertical + 0.25 <= 8) c.velVertical += 0.25;
  } else {
    n.x += c.velVertical;
    if (c.velVertical + 0.125 <= 8) c.velVertical += 0.125;
  }
  if (n.centrado) n.y += c.velVertical;
  if (n.velocidad - 0.05 >= 0) n.velocidad -= 0.025;
}

void fEmpuje(ControlVuelo& c, Nave& n, PasoControl& r,
             const std::function<std::optional<bool>(double)>& fGasolina) {
  if (r.volumenes) {
    Volumenes& v = *r.volumenes;
    v.rapido = v.rapido + 0.05 > 1 ? 1 : v.rapido + 0.05;
    v.lento = 0.5;
  }
  c.contadorEstela += 3;
  if (c.empujePendiente) {
    r.animacion = Animacion::Propulsion;
    c.empujePendiente = false;
  }
  if (n.rotacion >= n.rotacionInicial) {
    n.rotacion -= 0.5;
    n.rotacionHitbox += 0.5;
  }
  // The engine shake: one step of the wave, from the phase before the step.
  auto temblor = [&n](double amplitud, double paso) {
    const core::cCalculos::Ola o =
        core::cCalculos::fEfectoOla(n.y, n.angulo, amplitud, paso, core::cCalculos::Onda::cos);
    n.y = o.resultado;
    n.angulo = o.nuevoAngulo;
  };
  // Only a rocket already climbing burns fuel and gains speed. While velVertical is still 0 or
  // more, thrust just turns the fall around, with a stronger shake.
  if (c.velVertical < 0) {
    fGasolina(-0.2);
    if (n.x + 2 <= 480) n.x += 2;
    temblor(2, 100);
    n.velocidad += 0.05;
  } else {
    if (n.x + 3 <= 480) n.x += 1;
    temblor(5, 200);
  }
  if (c.velVertical - 0.375 >= -4) c.velVertical -= 0.375;
  n.y += c.velVertical;
  if (n.y < kTecho) c.empuje = false;
}

}  // namespace

PasoControl fPasoControl(ControlVuelo& c, Nave& n, std::optional<Volumenes> volumenes,
                         const std::function<std::optional<bool>(double)>& fGasolina) {
  PasoControl r;
  r.volumenes = volumenes;
  if (c.empuje)
    fEmpuje(c, n, r, fGasolina);
  else
    fPlaneo(c, n, r, fGasolina);
  return r;
}

double fMetros(double velocidad) {
  return std::floor(velocidad + 0.5);
}

int Horizonte::fPaso() {
  // From 1 the counter falls until it passes -3, then paso changes sign. The result is read after
  // that change, so the horizon turns on the same frame.
  contador -= paso;
  if (std::abs(contador) > 3) paso = -paso;
  return paso < 0 ? 1 : -1;
}

void fPasoEntrada(Nave& n) {
  n.x += 30 * std::cos(fRadianes(n.angulo));
  const double antes = n.angulo;
  n.angulo += 1;
  // x has used the angle from before this step. From 45 degrees, the 45th call crosses 90 and sets
  // centrado.
  if (antes < 90 && n.angulo >= 90) n.centrado = true;
}

FinVuelo fFinVuelo(double distancia, double meta, int vidasDespues) {
  // The goal is tested first, so reaching it counts even with no lives left.
  if (distancia >= meta) return FinVuelo::Pasado;
  return vidasDespues <= 0 ? FinVuelo::SinVidas : FinVuelo::Reintento;
}

double fMetaDistancia(int dificultad) {
  constexpr double kMetas[] = {15000, 25000, 30000};
  return kMetas[std::clamp(dificultad, 1, 3) - 1];
}

}  // namespace minigames
