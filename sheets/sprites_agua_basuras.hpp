#pragma once
// The water planes of the waterside row and their floating rubbish.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_agua_basuras {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_agua_basuras
