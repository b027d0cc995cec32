#pragma once
// The splash of a fall into the water.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_salpicadura {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_salpicadura
