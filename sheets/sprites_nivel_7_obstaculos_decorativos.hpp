#pragma once
// Beach props of art set 7.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_7_obstaculos_decorativos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_7_obstaculos_decorativos
