/*
 * Describes the run as one series of nineteen trimmed 250x250 frames.
 */
#include "sheets/sprites_policia.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_policia {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("poli", 1, 19, {250, 250}, kRecortado),
  });
}

}  // namespace sheets::sprites_policia
