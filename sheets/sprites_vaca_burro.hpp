#pragma once
// A donkey (1-3) and a cow (4-6), each standing and struck.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_vaca_burro {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_vaca_burro
