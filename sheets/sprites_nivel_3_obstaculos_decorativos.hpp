#pragma once
// Countryside props of art set 3.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_3_obstaculos_decorativos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_3_obstaculos_decorativos
