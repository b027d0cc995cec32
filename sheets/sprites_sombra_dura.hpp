#pragma once
// The hard shadow of runner row 5.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_sombra_dura {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_sombra_dura
