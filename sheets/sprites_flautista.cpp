/*
 * Describes the flute player as one series of twelve trimmed 250x250 frames, numbered 1-12.
 */
#include "sheets/sprites_flautista.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_flautista {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("flautista", 1, 12, {250, 250}, kRecortado),
  });
}

}  // namespace sheets::sprites_flautista
