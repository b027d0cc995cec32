#pragma once
// The hero of art set 9.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_9_bruvelo {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_9_bruvelo
