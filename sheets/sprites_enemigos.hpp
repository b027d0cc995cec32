#pragma once
// A crow.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_enemigos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_enemigos
