#pragma once
// The water in front of an octopus.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_agua_pulpo {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_agua_pulpo
