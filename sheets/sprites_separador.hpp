#pragma once
// The post of a level's start, checkpoints and finish.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_separador {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_separador
