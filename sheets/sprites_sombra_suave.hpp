#pragma once
// The soft shadow under the hero and the policeman.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_sombra_suave {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_sombra_suave
