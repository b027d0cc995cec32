#pragma once
// The octopus's sways and whip.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_pulpo {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_pulpo
