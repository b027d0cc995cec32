#pragma once
// Sand strips.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_arena {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_arena
