#pragma once
// Obstacles and scenery of the waterside row.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_1_obstaculos_decorativos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_1_obstaculos_decorativos
