/*
 * Describes three trimmed frames, each keeping (20, 12, 280, 188) of its box.
 */
#include "sheets/sprites_agua_pulpo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_agua_pulpo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("aguas", 1, 3, {320, 200}, kRecortado),
  });
}

}  // namespace sheets::sprites_agua_pulpo
