#pragma once
// The hero on his rocket (1-8) and the ground of the launch scene (9).

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_nivel_6_bruvelo {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_nivel_6_bruvelo
