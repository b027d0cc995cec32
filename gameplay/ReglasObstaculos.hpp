#pragma once
// The obstacle step's pure rules, over plain numbers: when an obstacle comes on screen and when it
// leaves, one step of the rewind towards the return post, and the pace of a sequence obstacle's
// change. The step (cGenerarObstaculos) applies them; the tests read them as tables.

#include <optional>

#include "gameplay/EstadoProta.hpp"

namespace gameplay::reglas {

/// The spawn test of an obstacle off screen whose left edge is at `x`, `v` being the ground speed and
/// `W` the screen's width: within the screen or one frame's advance of its right edge (20 px more for
/// a "check" post), or across its left edge; during the rewind, back across either
/// edge. Nothing spawns while waiting.
bool fAparece(double x, double ancho, double v, double W, VueltaAtras vueltaAtras, bool esCheck);

/// The despawn test of an obstacle on screen whose group is `w` wide: its right edge more than 100 px
/// beyond the left edge in play (a "check" post: less than 20 px inside), its left edge more than
/// 100 px beyond the right edge during the rewind (a "check" post: beyond W - 20), and in reverse mode
/// past the right edge whatever the state.
bool fDesaparece(double x, double w, double W, VueltaAtras vueltaAtras, bool inverso, bool esCheck);

/// Whether the finish post, with its left edge at `x`, is on screen for a forward step: the forward
/// spawn test, whether the post spawned in this step or earlier.
bool fEnPantallaAdelante(double x, double ancho, double v, double W);

/// One step of the rewind: the target is the hero's x + 30 (whole), the step twice the ground speed.
struct PasoRebobinado {
  bool llega = false;                     ///< the return post has come back to the hero
  std::optional<double> velocidadPlanos;  ///< within a step: the planes set to half what is left
  double retroceso = 0;                   ///< how far `acumMov` goes back in this step
};
PasoRebobinado fPasoRebobinado(double heroeX, double posteX, double v);

/// Frames between two frames of a sequence obstacle's change: (esperaSecuencia / frames, whole) x 0.25.
double fEsperaAnimSecuencia(double esperaSecuencia, double frames);

}  // namespace gameplay::reglas
