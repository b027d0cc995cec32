/*
 * Describes the splash as one series of fourteen trimmed 130x100 frames.
 */
#include "sheets/sprites_salpicadura.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_salpicadura {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("salpicadura", 1, 14, {130, 100}, kRecortado),
  });
}

}  // namespace sheets::sprites_salpicadura
