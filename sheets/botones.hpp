#pragma once
// The menu screens' buttons, image "botones.png" (outside "sprites/"); the screens show them
// by position.

#include "sheets/DatosHoja.hpp"

namespace sheets::botones {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::botones
