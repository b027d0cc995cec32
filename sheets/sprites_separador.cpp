/*
 * Describes a sheet of one trimmed picture, 200 wide and 700 high.
 */
#include "sheets/sprites_separador.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_separador {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"sprites_separador.png", {200, 700}, kRecortado},
  });
}

}  // namespace sheets::sprites_separador
