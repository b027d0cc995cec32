/*
 * Describes the octopus as one series of nineteen trimmed 480x400 frames.
 */
#include "sheets/sprites_pulpo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_pulpo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("pulpo", 1, 19, {480, 400}, kRecortado),
  });
}

}  // namespace sheets::sprites_pulpo
