#pragma once
// Two flying ducks, a plucked duck and a feather.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_patos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_patos
