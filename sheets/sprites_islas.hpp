#pragma once
// Islands and palms of the helicopter flight.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_islas {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_islas
