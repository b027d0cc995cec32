#pragma once
// The newspaper pickup.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_vusquel {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_vusquel
