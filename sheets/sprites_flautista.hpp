#pragma once
// The flute player.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_flautista {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_flautista
