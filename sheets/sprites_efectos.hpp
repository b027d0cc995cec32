#pragma once
// Effects: mallet, buttons, time bars, pause and particles.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_efectos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_efectos
