#pragma once
// Puts the constructors of this folder's screens into the screen table (core/Pantallas.hpp).

#include "core/Pantallas.hpp"

namespace gameplay {

/// Fills the entries of the match object; the others are left as they are.
void fRegistrarPantallas(core::Pantallas& tabla);

}  // namespace gameplay
