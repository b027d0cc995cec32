#pragma once
// The policeman's run.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_policia {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_policia
