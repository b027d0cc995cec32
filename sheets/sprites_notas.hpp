#pragma once
// Note symbols in three families and three sizes, and a circle.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_notas {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_notas
