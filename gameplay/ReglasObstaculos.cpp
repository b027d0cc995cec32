#include "gameplay/ReglasObstaculos.hpp"

#include <cmath>

namespace gameplay::reglas {

bool fAparece(double x, double ancho, double v, double W, VueltaAtras vueltaAtras, bool esCheck) {
  const double m = esCheck ? 20 : 0;
  if (vueltaAtras == VueltaAtras::Jugando) return (x >= 0 && x - v <= W + m) || (x + ancho >= 0 && x - v < 0);
  if (vueltaAtras == VueltaAtras::Rebobinando) return x + ancho + v >= 0 && x <= W + ancho;
  return false;
}

bool fDesaparece(double x, double w, double W, VueltaAtras vueltaAtras, bool inverso, bool esCheck) {
  const double M = esCheck ? -20 : 100;
  return (vueltaAtras == VueltaAtras::Jugando && x + w < -M) ||
         (vueltaAtras == VueltaAtras::Rebobinando && x > W + M) || (inverso && x > W + M);
}

bool fEnPantallaAdelante(double x, double ancho, double v, double W) {
  return fAparece(x, ancho, v, W, VueltaAtras::Jugando, false);
}

PasoRebobinado fPasoRebobinado(double heroeX, double posteX, double v) {
  const double objetivo = std::floor(heroeX + 30 + 0.5);
  const double paso = 2 * v;
  // Hero at 100, v 10: the target is 130 and the step 20. A post at 120 arrives with plane speed
  // 5; one at 100 goes back 20.
  if (objetivo < posteX + paso) return {true, (objetivo - posteX) / 2, 0};
  if (std::floor(posteX + 0.5) == objetivo) return {true, std::nullopt, 0};
  return {false, std::nullopt, paso};
}

double fEsperaAnimSecuencia(double esperaSecuencia, double frames) {
  // 30 over 4 frames is 7.5, rounded to 8, giving 2.
  return std::floor(esperaSecuencia / frames + 0.5) * 0.25;
}

}  // namespace gameplay::reglas
