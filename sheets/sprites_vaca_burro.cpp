/*
 * Joins two trimmed series of three, kept apart by width: 290 for the donkey, 350 for the cow.
 */
#include "sheets/sprites_vaca_burro.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_vaca_burro {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("burro", 1, 3, {290, 256}, kRecortado),
      fSerie("vaca", 1, 3, {350, 256}, kRecortado),
  });
}

}  // namespace sheets::sprites_vaca_burro
