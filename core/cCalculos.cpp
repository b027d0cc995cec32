/*
 * Works out wobble steps, moves along an angle, the angle between two points and rectangle
 * overlap. No state is kept here: a caller passes the phase returned by one wobble step into the
 * next, and only a move given a range of angles needs the platform, for its random number.
 */
#include "core/cCalculos.hpp"

#include <cmath>

#include "core/Globals.hpp"
#include "platform/runtime/Engine.hpp"

namespace core::cCalculos {

namespace {
double radianes(double grados) {
  return grados * M_PI / 180.0;
}
}  // namespace

Ola fEfectoOla(double valor, double angulo, double amplitud, double paso, Onda tipo, bool absoluto) {
  double nuevo = angulo + paso;
  // A step over several boundaries reports the last: 80 + 110 gives 190 and 2.
  int cuadrante = 0;
  if (angulo < 90 && nuevo >= 90 && nuevo < 180) {
    cuadrante = 1;
  } else if (angulo < 180 && nuevo >= 180 && nuevo < 270) {
    cuadrante = 2;
  } else if (angulo < 270 && nuevo >= 270 && nuevo < 360) {
    cuadrante = 3;
  } else if (angulo < 360 && nuevo >= 360) {
    cuadrante = 4;
    // Only one turn is taken off: 350 + 20 goes on from 10.
    nuevo -= 360;
  }
  const double onda =
      (tipo == Onda::sin ? std::sin(radianes(angulo)) : std::cos(radianes(angulo))) * amplitud;
  return Ola{absoluto ? std::abs(onda) : valor + onda, nuevo, cuadrante};
}

Incremento fIncrementoXYsegunAngulo(double distancia, const Angulo& angulo, bool negarX, bool negarY) {
  double a = 0;
  if (const auto* r = std::get_if<Rango>(&angulo))
    a = plataforma().system().random(r->minimo, r->maximo);
  else
    a = std::get<double>(angulo);
  // Sine gives x because the angle starts at the vertical: 90 with distance 10 moves 10 in x and
  // about 0 in y.
  double dx = std::sin(radianes(a)) * distancia;
  double dy = std::cos(radianes(a)) * distancia;
  if (negarX) dx = -dx;
  if (negarY) dy = -dy;
  return Incremento{dx, dy, a};
}

double fAnguloEntreAByHorizontalA(double x1, double y1, double x2, double y2) {
  return std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI;
}

bool fDeteccionColisionRectangulos_atrb(double x1, double y1, double ancho1, double alto1, double x2,
                                        double y2, double ancho2, double alto2) {
  // Spans meet when either one's start lies within the other.
  const bool enX = (x1 <= x2 && x2 <= x1 + ancho1) || (x2 <= x1 && x1 <= x2 + ancho2);
  const bool enY = (y1 <= y2 && y2 <= y1 + alto1) || (y2 <= y1 && y1 <= y2 + alto2);
  return enX && enY;
}

bool fDeteccionColisionRectangulos_objs(const platform::Node& a, const platform::Node& b) {
  return fDeteccionColisionRectangulos_atrb(a.x, a.y, a.width(), a.height(), b.x, b.y, b.width(), b.height());
}

}  // namespace core::cCalculos
