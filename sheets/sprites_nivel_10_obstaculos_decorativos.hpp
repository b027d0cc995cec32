#pragma once
// Street props of art set 10.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_10_obstaculos_decorativos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_10_obstaculos_decorativos
