#pragma once
// The rocket form of the fuel gauge: its outline and its fill, lined up in boxes of one size.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_cohete {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_cohete
