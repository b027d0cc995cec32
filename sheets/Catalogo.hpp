#pragma once
// The catalogue of sheet descriptor modules: a module is found by its name ("botones",
// "sprites_abejas") and gives its one operation, `getSpriteSheetData`.

#include <span>
#include <string_view>

#include "sheets/DatosHoja.hpp"

namespace sheets {

/// A descriptor module's operation: a new descriptor of its sheet on every call.
using GetSpriteSheetData = DatosHoja (*)();

struct ModuloHoja {
  std::string_view name;  ///< the module's name, also its image's name without ".png"
  GetSpriteSheetData getSpriteSheetData;
};

/// Every module of the catalogue, ordered by name (byte order).
std::span<const ModuloHoja> fModulosHoja();

/// The operation of the module named `name`, or nullptr when no module has that name.
GetSpriteSheetData fBuscarModuloHoja(std::string_view name);

}  // namespace sheets
