#pragma once
// The helicopter's rules over plain numbers: one frame of flight under the finger (climb, sag, tilt,
// drift and vertical speed), the engine loops' volumes, and the doubling fall of the crashed pilot and
// rotor to the water line. The scene (cHelicoptero_2) applies what they give to its sprites.

namespace minigames::helicoptero {

/// What the controls keep between frames; not part of the hero record.
struct Vuelo {
  bool subiendo = false;   ///< the climb flag: a finger is down and the ceiling has not been reached
  double deriva = 0;       ///< -80..0: how far left of its base the helicopter has drifted
  double hundimiento = 0;  ///< 0..15, in steps of 3: how far the body hangs below the rotor
  bool asentado = false;   ///< the body has come back up after a release
  double velocidad = 0;    ///< -14..14 px a frame, positive downwards
};

/// What one frame of flight moves.
struct PasoVuelo {
  double dx = 0, dy = 0;  ///< the hero group
  double giro = 0;        ///< the group's rotation, degrees
  double giroPiloto = 0;  ///< the pilot's rotation
  double bajada = 0;      ///< the pilot, the body and the hitbox, downwards (negative: up)
  double rotorX = 0;      ///< the rotor, rightwards
};

/// One frame of flight with the group at height `y` and rotation `rotacion` before it moves. A climb
/// that would take the group above y 100 ends there (the flag falls; the move still happens).
PasoVuelo fPasoVuelo(Vuelo& v, double y, double rotacion);

/// The climb a touch that begins at height `y` starts: none at or above the ceiling (y 100).
constexpr bool fSubeAlTocar(double y) {
  return y > 100;
}

/// The fast engine loop's volume after one frame: up by 0.05 to 1 while climbing (20 frames from
/// silence), down by 0.1 to 0 otherwise (10 frames from full).
double fVolumenRapido(double volumen, bool subiendo);

/// The slow engine loop's volume: half while climbing.
constexpr double fVolumenLento(bool subiendo) {
  return subiendo ? 0.5 : 1;
}

/// The water line the crashed pilot and rotor fall to (alto - 150).
constexpr double kLineaAgua = 490;

/// One frame of a fall to the water line from screen height `y`: the piece moves by `paso`, which then
/// doubles, while that keeps it at or above the line; the frame it would pass, it lands on the line.
struct PasoCaida {
  double y;
  bool agua;  ///< it has landed
};
PasoCaida fPasoCaida(double y, double& paso);

}  // namespace minigames::helicoptero
