#pragma once
// The pieces of a minigame's layering pass. A minigame's objects all lie on the stage's top level and
// are made at different times; its pass puts them back into one front-to-back order every frame by
// raising them one after another, so what is raised last is drawn on top. Each scene keeps its own
// order (its table is its own) and writes its pass as a list of these calls, for instance the runner:
//
//   capas::fSubirObstaculos(obstaculos, 0);
//   capas::fSubir(bruvelo.grupo);
//   capas::fSubirObstaculos(obstaculos, 4);
//   capas::fSubirParticulas(particulas);
//   capas::fSubir(fondoPeriodico);
//   capas::fSubirObstaculos(obstaculos, 5, true);  // the finish post too
//   capas::fSubirCarteles(cartel);
//   capas::fSubirInterfaz(ui);                      // the interface, then an open pause menu
//
// Every call accepts what a teardown may already have taken (an empty pointer, a removed node) and
// then raises nothing. None looks at `run`: a pass that goes on while paused keeps the pause menu on
// top.

#include <memory>

#include "gameplay/Obstaculo.hpp"
#include "gameplay/cCartel.hpp"
#include "gameplay/cParticulas.hpp"
#include "gameplay/cUI.hpp"
#include "platform/display/Node.hpp"

namespace minigames::capas {

/// Raises, in ascending list order, every obstacle of layer `z` on screen (`EnPantalla`); with
/// `conApartados`, also the finish post and collected pickups (`Apartado`). Of two obstacles of one layer
/// the later in the list ends in front.
void fSubirObstaculos(gameplay::Obstaculos& obstaculos, int z, bool conApartados = false);

/// Raises one object to the front; nothing for none or a removed one.
void fSubir(const platform::NodePtr& nodo);

/// The particles' group, when the generator exists and holds a burst.
void fSubirParticulas(const std::shared_ptr<gameplay::cParticulas>& particulas);

/// The signs' group, when the generator exists and holds a sign.
void fSubirCarteles(const std::shared_ptr<gameplay::cCartel>& cartel);

/// The open pause menu: its `menu` group (dim layer, card, page), then its `submenu` (the buttons).
void fSubirPausa(const std::shared_ptr<gameplay::cUI>& ui);

/// The interface's group `ui`, then the open pause menu.
void fSubirInterfaz(const std::shared_ptr<gameplay::cUI>& ui);

}  // namespace minigames::capas
