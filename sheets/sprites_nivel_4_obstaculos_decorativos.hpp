#pragma once
// Street props of art set 4: wall pieces, pots, notes, posters, mice and windows.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_4_obstaculos_decorativos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_4_obstaculos_decorativos
