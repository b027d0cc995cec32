#pragma once
// Broken glass (1-3) and the hero walking (4-15), of art set 4.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_4_notas {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_4_notas
