#pragma once
// The obstacles of a running course: the lists built once from the ordered level data and the
// catalogue, and the obstacle step the level-based minigames run every frame of play (advance by the
// ground speed, place, spawn and despawn, checkpoints, the restart and the rewind after a mishap, the
// end of lives, the finish, and the obstacles' own behaviours). The step runs inside the minigame's
// main step, after the scroller's frame handler and before the collision step.

#include <functional>
#include <vector>

#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/DatosNivel.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/Obstaculo.hpp"
#include "gameplay/Recorrido.hpp"
#include "gameplay/Servicios.hpp"
#include "gameplay/cTipos.hpp"

namespace gameplay {

/// Joins every item of `datos` with the first catalogue row of its kind into an obstacle, off screen,
/// appended to both lists at the same positions, with the lookups of the triggered objects; gives the
/// group of hidden template sprites (one per kind, holes and the trigger excepted), on the stage. An
/// item of a kind the catalogue lacks stops the build with a log line: both lists stay empty and the
/// result is nothing.
platform::GroupPtr fGenerarListaObstaculos(Obstaculos& obstaculos, ObstaculosBD& obstaculosBD,
                                           const DatosNivel& datos, const Catalogo& tipos);

/// What a minigame hands its obstacle step besides its course and its callbacks. The last three are
/// the reverse mode, the sets of the window figures and what a touched window calls, which no minigame
/// of this edition passes.
struct OpcionesPaso {
  const Enemigos* enemigos = nullptr;  ///< the enemy the finish makes vanish, or none
  int vidas = 0;  ///< the lives left, as the minigame counts them after its collision steps
  platform::Channel canalEnemigo{};  ///< the enemy's loop the finish stops, or none
  bool inverso = false;
  const core::TablaSprites* hojas = nullptr;
  std::function<void()> alMolestar{};
};

/// One obstacle step over `curso`: the course advances and its obstacles are placed, spawned and
/// despawned, the checkpoints, the restart and the rewind after a mishap, the end of lives, the finish
/// and the obstacles' own behaviours; the distance and the return post are written back into the
/// course. Reads the globals `run`, `velocidadSuelo`, `ancho` and `alto`, and clears `run` when the
/// last life is gone. Gives true, always: the callers go on to their collision step.
bool fGenerarObstaculos(EstadoProta& bruvelo, Recorrido& curso, const AccionesMiniJuego& acciones,
                        const OpcionesPaso& opciones);

/// Pauses (true) or plays (false) the sprite of every obstacle on screen but holes and triggers; a
/// sprite showing a still frame plays too.
void fPararReactivarObstaculos(Obstaculos& obstaculos, bool pausar);

/// For the minigame's teardown: cancels the step's pending restart and finish timers.
void fCancelarTemporizadores(ObstaculosBD& obstaculosBD);

}  // namespace gameplay
