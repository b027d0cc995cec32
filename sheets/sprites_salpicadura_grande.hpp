#pragma once
// The big splash where the rocket lands.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_salpicadura_grande {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_salpicadura_grande
