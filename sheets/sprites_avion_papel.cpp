/*
 * Describes four trimmed frames, each keeping (10, 4, 150, 66) of its box.
 */
#include "sheets/sprites_avion_papel.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_avion_papel {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("avion_papel", 1, 4, {170, 70}, kRecortado),
  });
}

}  // namespace sheets::sprites_avion_papel
