#pragma once
// The fisherman.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_pescador {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_pescador
