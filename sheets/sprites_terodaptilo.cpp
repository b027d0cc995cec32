/*
 * Describes seven trimmed 140x122 frames; frame 2 stands alone because its rectangle keeps only
 * the top left 120x102.
 */
#include "sheets/sprites_terodaptilo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_terodaptilo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"tero0001.png", {140, 122}, kRecortado},
      {"tero0002.png", {140, 122}, kRecortado, Rect{0, 0, 120, 102}},
      fSerie("tero", 3, 7, {140, 122}, kRecortado),
  });
}

}  // namespace sheets::sprites_terodaptilo
