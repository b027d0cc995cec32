#pragma once
// The burnt hero after the rocket blows up.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_6_bruvelo_explosion {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_6_bruvelo_explosion
