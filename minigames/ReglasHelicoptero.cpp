#include "minigames/ReglasHelicoptero.hpp"

namespace minigames::helicoptero {

PasoVuelo fPasoVuelo(Vuelo& v, double y, double rotacion) {
  PasoVuelo p;
  if (!v.subiendo) {
    // The body comes back up under the rotor, the nose dips, the helicopter drifts back and sinks.
    if (!v.asentado && v.hundimiento >= 3) {
      v.hundimiento -= 3;
      p.bajada = -3;
      p.rotorX = -0.1;
      if (v.hundimiento == 0) v.asentado = true;
    }
    if (rotacion > -7.5) {
      p.giro = -0.5;
      p.giroPiloto = 0.75;
    }
    if (v.deriva - 2 >= -80) {
      v.deriva -= 2;
      p.dx = -2;
    }
    if (v.velocidad + 2 <= 14) v.velocidad += 2;
  } else {
    // The body hangs low, the nose comes level once it hangs lowest, the helicopter comes forward
    // and climbs. A climb from a settled body first drops it at full speed.
    if (v.hundimiento + 3 <= 15) {
      if (v.asentado) {
        v.asentado = false;
        v.velocidad = 14;
      }
      v.hundimiento += 3;
      p.bajada = 3;
      p.rotorX = 0.1;
    }
    if (v.hundimiento == 15 && rotacion < 0) {
      p.giro = 0.5;
      p.giroPiloto = -0.75;
    }
    if (v.deriva + 2 <= 0) {
      v.deriva += 2;
      p.dx = 2;
    }
    if (v.velocidad - 2 >= -14) v.velocidad -= 2;
  }
  p.dy = v.velocidad;
  if (v.subiendo && y + p.dy < 100) v.subiendo = false;
  return p;
}

double fVolumenRapido(double volumen, bool subiendo) {
  // Steps of 0.05 and 0.1 do not add up to 1 and 0 exactly: the ends are snapped to.
  constexpr double kCasi = 1e-9;
  if (subiendo) {
    const double v = volumen + 0.05;
    return v >= 1 - kCasi ? 1 : v;
  }
  const double v = volumen - 0.1;
  return v <= kCasi ? 0 : v;
}

PasoCaida fPasoCaida(double y, double& paso) {
  if (y + paso > kLineaAgua) return {kLineaAgua, true};
  const double nuevo = y + paso;
  paso *= 2;
  return {nuevo, false};
}

}  // namespace minigames::helicoptero
