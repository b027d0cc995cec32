#pragma once
// The obstacle step's work on single families of obstacles, each run at its place in the step's order:
// the triggered objects and the sequence obstacles, the pushed ones, the moving kinds (fish, ducks,
// clouds) and the windows. Used by cGenerarObstaculos only.

#include <functional>

#include "gameplay/AccionesMiniJuego.hpp"
#include "gameplay/EstadoProta.hpp"
#include "gameplay/Obstaculo.hpp"

namespace core {
class TablaSprites;
}

namespace gameplay::conducta {

/// For every obstacle, first: a fired trigger stays fired in the base list; an associated object counts down
/// from its trigger, warns and falls; shadows grow and ladders shake during the warning.
void fDisparados(Obstaculo& o, int posicion, ObstaculosBD& bd, const EstadoProta& bruvelo);

/// Once placed: an obstacle with a push comes at the hero faster than the ground, and hides while the
/// hero waits or rewinds.
void fEmpuje(Obstaculo& o, const EstadoProta& bruvelo, double v);

/// Then: the pattern of a sequence obstacle, on screen or not, with its change animation.
void fSecuencia(Obstaculo& o, Obstaculo& base, const AccionesMiniJuego& acciones);

/// Then: fish (through the minigame), ducks and clouds.
void fMovimiento(Obstaculo& o, int posicion, const AccionesMiniJuego& acciones);

/// The last thing an obstacle's arrival on screen does: a window's figure and, unless the minigame refuses
/// windows, its touch handler.
void fVentana(Obstaculo& o, const EstadoProta& bruvelo, const AccionesMiniJuego& acciones,
              const core::TablaSprites* hojas, std::function<void()> alMolestar);

}  // namespace gameplay::conducta
