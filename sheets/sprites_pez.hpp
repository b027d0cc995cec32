#pragma once
// The leaping fish and its drops.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_pez {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_pez
