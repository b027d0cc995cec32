/*
 * Describes a splash of fourteen trimmed frames, 390x300, three times the small splash's size.
 */
#include "sheets/sprites_salpicadura_grande.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_salpicadura_grande {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("salpicadura", 1, 14, {390, 300}, kRecortado),
  });
}

}  // namespace sheets::sprites_salpicadura_grande
