#pragma once
// The engine form of the fuel gauge: its frame (1-2) and its fill (3).

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_motor {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_motor
