/*
 * Advances the rocket launch's gauges, shake, phases and crashes one frame at a time, with no
 * clock or sprite of its own. The state stays in the caller's structs: a step changes them and
 * gives back the move to apply, so a step called twice in a frame runs at double speed. In the
 * launch sequence fPaso raises the wait flag and fFinEspera clears it.
 */
#include "minigames/ReglasCohete.hpp"

#include <cmath>
#include <numbers>

namespace minigames {

namespace {

double fRadianes(double grados) {
  return grados * std::numbers::pi / 180;
}

/// Angles past a full turn come back by one turn.
double fVuelta(double angulo) {
  return angulo >= 360 ? angulo - 360 : angulo;
}

}  // namespace

MedidorPotencia::Movimiento MedidorPotencia::fPaso() {
  if (++cuenta < framesPorPaso) return {};
  cuenta = 0;
  // Taken before the cell changes, so the fourth quarter step still goes to the cell it finishes.
  // The end cells turn the direction without moving on, which makes a full cycle 24 steps.
  const Movimiento m{celda, rellenando ? -kPasoCelda : kPasoCelda};
  if (++paso == 4) {
    paso = 0;
    if (!rellenando) {
      if (celda == 3)
        rellenando = true;
      else
        ++celda;
    } else {
      if (celda == 1)
        rellenando = false;
      else
        --celda;
    }
  }
  return m;
}

int MedidorPotencia::fPotencia() const {
  // While refilling, `paso` counts quarters put back, so cell 2 at step 1 reads 12 - 5 = 7
  // draining but 12 - 7 = 5 refilling.
  const int hechos = (celda - 1) * 4 + (rellenando ? 4 - paso : paso);
  return 12 - hechos;
}

Flecha fPasoFlecha(double y, double paso, double yFin, double yInicio) {
  const double destino = y - paso;
  // Landing exactly on a bound does not turn the arrow; the next frame does, holding it there.
  if (destino < yFin) return {yFin, -paso};
  if (destino > yInicio) return {yInicio, -paso};
  return {destino, paso};
}

LimitesFlecha fLimitesFlecha(double yFlecha, double altoGauge) {
  return {yFlecha + 3, yFlecha - altoGauge + 31};
}

Lanzamiento fLanzamiento(double medida) {
  if (medida < 80) return Lanzamiento::Plano;
  if (medida > 385) return Lanzamiento::Empinado;
  return Lanzamiento::Bueno;
}

std::optional<int> fTipo(Lanzamiento l) {
  switch (l) {
    case Lanzamiento::Plano:
      return 0;
    case Lanzamiento::Empinado:
      return 90;
    case Lanzamiento::Bueno:
      break;
  }
  return std::nullopt;
}

int fDesviacion(double medida) {
  // 80 px are 15.25 degrees, a deviation of 30; 385 px are 73.4, folded to 16.6, a deviation of
  // 28.
  double grados = medida * 45 / 236;
  if (grados > 45) grados = 90 - grados;
  // The whole number nearest to the angle's distance from 45, a half going up, with its sign changed.
  return -static_cast<int>(std::floor(grados - 45 + 0.5));
}

Temblor fTemblor(double angulo) {
  Temblor t{};
  t.dx = 2 * std::cos(fRadianes(angulo));
  // The phase gains 210 degrees a frame: 200 goes to 210 for dy, then 410 comes back to 50.
  angulo = fVuelta(angulo + 10);
  t.dy = 2 * std::cos(fRadianes(angulo));
  t.angulo = fVuelta(angulo + 200);
  return t;
}

Desplazamiento fPasoDespegue() {
  const double a = fRadianes(45);
  return {60 * std::abs(std::cos(a)), -60 * std::sin(a)};
}

AccionLanzamiento SecuenciaLanzamiento::fPaso() {
  if (esperando) return AccionLanzamiento::Nada;
  switch (fase) {
    case 1:
      // The phase stays put until fFinEspera, which must come once per wait or a phase is skipped.
      esperando = true;
      return AccionLanzamiento::Mecha;
    case 2:
      fase = 3;
      return AccionLanzamiento::Encendido;
    case 3:
      esperando = true;
      return AccionLanzamiento::Elevacion;
    case 4:
      if (++cuenta == 14) {
        // Phase 7 counts with the same field and needs it to start at 0.
        cuenta = 0;
        fase = 5;
      }
      return AccionLanzamiento::Temblor;
    case 5:
      fase = 6;
      return AccionLanzamiento::Combustion;
    case 6:
      fase = 7;
      return AccionLanzamiento::Humo;
    case 7:
      if (++cuenta < 20) return AccionLanzamiento::Nada;
      cuenta = 0;
      esperando = true;
      return AccionLanzamiento::Estallido;
    case 8:
      fase = 9;
      return AccionLanzamiento::Despegue;
    default:
      return AccionLanzamiento::Vuelo;
  }
}

void SecuenciaLanzamiento::fFinEspera() {
  esperando = false;
  ++fase;
}

CaidaEmpinada::Paso CaidaEmpinada::fBucle() {
  const double dx = vx, dy = vy;
  if (vx - 4 > 5) {
    vx -= 5;
  } else if (!girado) {
    // Seven frames bring vx from 40 to 5; the eighth turns it to -5 and doubles the turn. From
    // rotation 0, 7 x 5 + 18 x 10 gives 215 degrees on frame 25.
    girado = true;
    vx = -5;
    giro = 10;
  } else {
    vx -= 0.1;
  }
  if (vy - 2 <= 0)
    vy += 1.8;
  else
    vy = -1;
  // The move uses the speeds the frame began with, the turn the step it has left.
  return {dx, dy, -giro};
}

CaidaEmpinada::Paso CaidaEmpinada::fPlaneo() {
  // Unlike the loop, the glide changes the speeds before the move, starting from those the loop
  // left.
  vx += 0.1;
  vy += 6;
  return {vx, vy, -0.3 * giro};
}

CaidaEmpinada::Paso CaidaPlana::fArco() {
  const CaidaEmpinada::Paso p{vx, vy, 7};
  vx -= 3;
  vy += 4;
  return p;
}

}  // namespace minigames
