#pragma once
// The rocket launch's rules over plain numbers: the power gauge's cycle and its reading, the angle
// arrow's run between its bounds, what the arrow's height makes of the launch, the take-off shake and
// the two scripted crashes. The launch scene (cCohete) applies them to its sprites each frame.

#include <optional>

namespace minigames {

/// The power gauge: a column of three cells of four quarter steps each, drained from the top cell down
/// and refilled from the bottom cell up, one quarter step every `framesPorPaso` frames.
struct MedidorPotencia {
  int celda = 1;  ///< the cell being drained or refilled, 1 (top) to 3 (bottom)
  int paso = 0;   ///< quarter steps done in that cell, 0 to 3
  bool rellenando = false;
  int cuenta = 0;
  int framesPorPaso = 1;

  /// What one frame did: the cell whose mask moved (0: none) and the change of its `maskY`.
  struct Movimiento {
    int celda = 0;
    double maskY = 0;
  };
  Movimiento fPaso();
  /// The number of full quarter cells, 0 to 12: the launch power a touch reads now.
  int fPotencia() const;
};

/// A cell's mask offset moves this much a quarter step; four steps empty the cell.
constexpr double kPasoCelda = 33;

/// Too little power: the engine explodes before the launch.
constexpr bool fPotenciaNula(int potencia) {
  return potencia <= 4;
}

/// The arrow of the angle gauge after one frame: it moves `paso` px up (a negative step goes down);
/// a step that would carry it past a bound puts it on that bound and turns it back.
struct Flecha {
  double y;
  double paso;
};
Flecha fPasoFlecha(double y, double paso, double yFin, double yInicio);

/// The arrow's bounds from its place and the height of the angle gauge picture.
struct LimitesFlecha {
  double yInicio;  ///< the bottom (largest y)
  double yFin;     ///< the top (smallest y)
};
LimitesFlecha fLimitesFlecha(double yFlecha, double altoGauge);

/// What the arrow's height above its bottom makes of the launch.
enum class Lanzamiento {
  Bueno,     ///< 80 to 385, both included
  Plano,     ///< below 80: the game's `tipo` 0
  Empinado,  ///< above 385: the game's `tipo` 90
};
Lanzamiento fLanzamiento(double medida);
/// The game's `tipo` of a launch: none for a good one, 0 flat, 90 steep.
std::optional<int> fTipo(Lanzamiento l);

/// The deviation of the launch from 45 degrees, a whole number: 236 px of the gauge are 45 degrees,
/// past that the angle folds back from 90.
int fDesviacion(double medida);

/// One frame of the take-off shake, from the wobble angle `angulo` (degrees).
struct Temblor {
  double dx, dy;
  double angulo;  ///< the new angle, within 0 to 360
};
Temblor fTemblor(double angulo);

/// The launch step of a good take-off: 60 px along 45 degrees, rightwards and upwards.
struct Desplazamiento {
  double dx, dy;
};
Desplazamiento fPasoDespegue();

/// What one running frame of the launch sequence does, by its phase: the fuse burns, the engine lights,
/// the rocket lifts, the rocket shakes (14 frames), the burn, the smoke, the build-up's blast (after 20
/// frames), the take-off, and from then on a step of the flight or the crash. The fuse, the lift and
/// the blast wait for the end of their sprite's sequence; while one waits, and while the build-up
/// counts, nothing happens.
enum class AccionLanzamiento {
  Nada,
  Mecha,
  Encendido,
  Elevacion,
  Temblor,
  Combustion,
  Humo,
  Estallido,
  Despegue,
  Vuelo,
};
/// The launch sequence's phase (1 to 9) and counters, from the second touch.
struct SecuenciaLanzamiento {
  int fase = 1;
  int cuenta = 0;
  bool esperando = false;  ///< a sprite's sequence is to end first
  /// This frame's action; moves the sequence on.
  AccionLanzamiento fPaso();
  /// The sprite the phase waited for has ended: the next phase follows.
  void fFinEspera();
};

/// The launch too steep: a loop that turns the rocket over, then a glide into the lake.
struct CaidaEmpinada {
  double vx = 40, vy = -40, giro = 5;
  bool girado = false;  ///< the turn step has doubled
  /// One frame of the loop: the move and the turn (degrees, clockwise) to apply, in that order.
  struct Paso {
    double dx, dy, dRotacion;
  };
  Paso fBucle();
  /// One frame of the glide: the turn, then the move.
  Paso fPlaneo();
  /// The glide begins once the loop has turned the rocket this far over; the whole-degree turns meet it
  /// exactly, and anything beyond counts too.
  static bool fFinBucle(double rotacion) { return rotacion <= -215; }
  static bool fAlAgua(double y) { return y >= 350; }
};

/// The launch too flat: an arc that ends in the lake.
struct CaidaPlana {
  double vx = 40, vy = -20;
  /// One frame of the arc: the move and the turn to apply.
  CaidaEmpinada::Paso fArco();
  bool fAlAgua(double y) const { return y >= 500 && vy > 0; }
};

}  // namespace minigames
