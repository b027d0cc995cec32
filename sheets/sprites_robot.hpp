#pragma once
// The robot's run.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_robot {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_robot
