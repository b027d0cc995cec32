#pragma once
// Explosions, the hit star and the smoke puffs, shared by every played scene.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_explosion {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_explosion
