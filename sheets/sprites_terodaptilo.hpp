#pragma once
// The hunt's pterodactyl: flight (1-5), hit (6), fall (7).

#include "sheets/DatosHoja.hpp"

namespace sheets::sprites_terodaptilo {

/// A new descriptor of the sheet on every call.
DatosHoja getSpriteSheetData();

}  // namespace sheets::sprites_terodaptilo
