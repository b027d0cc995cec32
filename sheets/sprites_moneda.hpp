#pragma once
// The spinning coin. Every name begins with a blank.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_moneda {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_moneda
