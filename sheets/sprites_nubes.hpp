#pragma once
// Clouds and the distant ducks of the sky plane.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nubes {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nubes
