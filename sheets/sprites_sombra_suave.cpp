/*
 * Describes the shadow as one series of ten trimmed 200x30 frames.
 */
#include "sheets/sprites_sombra_suave.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_sombra_suave {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("sombraN03", 1, 10, {200, 30}, kRecortado),
  });
}

}  // namespace sheets::sprites_sombra_suave
