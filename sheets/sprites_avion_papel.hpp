#pragma once
// The paper plane that refuels the rocket.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_avion_papel {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_avion_papel
