#pragma once
// Older obstacle pictures and their masks.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_obstaculos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_obstaculos
