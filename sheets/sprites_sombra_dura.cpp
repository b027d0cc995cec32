/*
 * Describes the shadow as one series of six trimmed 140x30 frames.
 */
#include "sheets/sprites_sombra_dura.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_sombra_dura {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("sombraN04", 1, 6, {140, 30}, kRecortado),
  });
}

}  // namespace sheets::sprites_sombra_dura
