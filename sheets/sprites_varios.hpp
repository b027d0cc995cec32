#pragma once
// Small interface icons and effect pictures shared by every played scene.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_varios {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_varios
