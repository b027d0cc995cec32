#pragma once
// The rocket and the launch scene's props and gauges.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_6_cohete {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_6_cohete
