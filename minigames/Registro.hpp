#pragma once
// Puts the constructors of this folder's screens into the screen table (core/Pantallas.hpp).

#include "core/Pantallas.hpp"

namespace minigames {

/// Fills the entries of the minigame scenes; the others are left as they are.
void fRegistrarPantallas(core::Pantallas& tabla);

}  // namespace minigames
