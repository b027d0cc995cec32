#pragma once
// The prison wall, its windows, and the props and scenery of the prison row.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_5_obstaculos_decorativos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_5_obstaculos_decorativos
