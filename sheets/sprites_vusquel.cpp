/*
 * Returns the descriptor that fEmpaquetarHoja makes from a table of one picture.
 */
#include "sheets/sprites_vusquel.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_vusquel {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"vusquel.png", {120, 70}, kEntero},
  });
}

}  // namespace sheets::sprites_vusquel
