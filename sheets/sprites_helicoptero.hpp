#pragma once
// The helicopter flight's hero, his broken helicopter, its rotor and its smoke.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_helicoptero {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_helicoptero
