#pragma once
// The hunt's pictures: counter heads, the hero shooting, the clock and the scenery with the dog.

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_disparos {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_disparos
