#pragma once
// Two big flying ducks.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_patos_grandes {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_patos_grandes
