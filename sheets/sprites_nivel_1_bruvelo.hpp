#pragma once
// The hero of the waterside row.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_1_bruvelo {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_1_bruvelo
