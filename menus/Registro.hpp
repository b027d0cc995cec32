#pragma once
// Puts the constructors of this folder's screens into the screen table (core/Pantallas.hpp).

#include "core/Pantallas.hpp"

namespace menus {

/// Fills the entries of every screen; the others are left as they are.
void fRegistrarPantallas(core::Pantallas& tabla);

}  // namespace menus
