#pragma once
// The bee swarm of the runner.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_abejas {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_abejas
