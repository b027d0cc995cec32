#pragma once
// The rocket flight's rules over plain numbers: thrust and glide, the nose, the sideways drift, fuel
// use, the engine loops' volumes, the distance count, the swaying horizon, the slide-in and what the
// splash-down decides. The flight scene (cCohete_2) applies them to its hero, its interface and its
// planes each frame.

#include <functional>
#include <optional>

namespace minigames {

/// The hero's numbers the flight control reads and writes.
struct Nave {
  double x = 0, y = 0;
  double rotacion = 40;         ///< the group's turn; the nose
  double rotacionHitbox = -40;  ///< the hitbox turns the other way, so it stays upright
  double rotacionInicial = 40;
  double angulo = 45;  ///< the slide-in's wave, then the phase of the engine shake
  double velocidad = 0;
  bool centrado = false;
};

/// The control state besides the hero's fields.
struct ControlVuelo {
  bool empuje = false;           ///< a touch that began below the ceiling is held
  bool planeoPendiente = false;  ///< the next glide frame switches the animations to gliding
  bool empujePendiente = false;  ///< the next thrust frame switches them to thrusting
  double velVertical = 0;        ///< px a frame, positive downward, from -4 to 8
  bool seco = false;             ///< the tank has run dry; never cleared
  bool planeoSeco = false;       ///< the glide without fuel
  double contadorEstela = 0;     ///< a trail of smoke and flame each time it reaches 10
};

/// The two engine loops' volumes, fast and slow.
struct Volumenes {
  double rapido = 0, lento = 0;
};

/// Which animations a control step switched to.
enum class Animacion { Ninguna, Planeo, Propulsion };

/// One frame of thrust or glide (the control step's glide and thrust, once the rocket may fly).
/// `volumenes` are the loops' volumes as read this frame, when sounds are on; the step gives them
/// back as they must be set. `fGasolina` moves the fuel gauge and answers whether fuel remains.
struct PasoControl {
  Animacion animacion = Animacion::Ninguna;
  std::optional<Volumenes> volumenes;
};
PasoControl fPasoControl(ControlVuelo& c, Nave& n, std::optional<Volumenes> volumenes,
                         const std::function<std::optional<bool>(double)>& fGasolina);

/// Below this y a touch does not thrust, and thrust stops.
constexpr double kTecho = 100;

/// The fuel gauge's range: its mask offset from 0 (full) down to -80 (empty).
constexpr double kGasolinaVacia = -80;

/// The metres a frame adds at that speed: the speed taken to the nearest whole number, halves up.
double fMetros(double velocidad);

/// The horizon's sway: a counter that swings between -3 and 3.
struct Horizonte {
  double contador = 1, paso = 0.2;
  /// One frame: +1 moves the horizon down, -1 up (by the rocket's speed / 20).
  int fPaso();
};

/// One frame of the slide-in from the left: the hero's x grows by 30 x cos(angulo) and the angle by
/// one degree; the step that takes it to 90 ends the slide-in (`centrado`).
void fPasoEntrada(Nave& n);

/// The start height from the launch's deviation: 50 for a perfect launch, 16 px lower per degree.
constexpr double fAlturaInicial(int desviacion) {
  return 50 + 16.0 * desviacion;
}

/// What the splash-down leads to.
enum class FinVuelo {
  Pasado,     ///< the distance reached the goal
  Reintento,  ///< short of it, with lives left: the launch again
  SinVidas,   ///< short of it, and that was the last life
};
/// `vidasDespues`: the global lives once a failure has taken one.
FinVuelo fFinVuelo(double distancia, double meta, int vidasDespues);

/// The distance goal (metres) of a difficulty number (1 to 3).
double fMetaDistancia(int dificultad);

}  // namespace minigames
