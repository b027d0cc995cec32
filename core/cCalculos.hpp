#pragma once
// The small maths the screens, overlays and minigames share. Angles in degrees; y grows downward.

#include <variant>

#include "platform/display/Node.hpp"

namespace core::cCalculos {

struct Ola {
  double resultado;
  double nuevoAngulo;
  int cuadrante;  ///< the quarter boundary the step has just passed (1 to 4), or 0
};

enum class Onda { sin, cos };

/// One step of a sine or cosine wobble of `valor`, taken at the phase before the step. With
/// `absoluto`, the size of the wobble alone.
Ola fEfectoOla(double valor, double angulo, double amplitud, double paso, Onda tipo, bool absoluto = false);

/// An angle, or a range {lowest, highest} from which a whole number is drawn.
struct Rango {
  int minimo, maximo;
};
using Angulo = std::variant<double, Rango>;

struct Incremento {
  double dx, dy, angulo;
};

/// The components of a move of `distancia` along an angle measured from the vertical (0 is straight
/// down the screen), each negated on request.
Incremento fIncrementoXYsegunAngulo(double distancia, const Angulo& angulo, bool negarX, bool negarY);

/// The angle of the line from A to B against the horizontal, from -180 to 180.
double fAnguloEntreAByHorizontalA(double x1, double y1, double x2, double y2);

/// Whether two rectangles, by top-left corner and size, overlap; touching counts.
bool fDeteccionColisionRectangulos_atrb(double x1, double y1, double ancho1, double alto1, double x2,
                                        double y2, double ancho2, double alto2);
/// The same on two display objects: x and y taken as the top-left corner, their own unscaled size.
bool fDeteccionColisionRectangulos_objs(const platform::Node& a, const platform::Node& b);

}  // namespace core::cCalculos
