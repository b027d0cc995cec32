/*
 * Joins two trimmed series of six 180x160 frames each, the first duck 1-6, the second 7-12.
 */
#include "sheets/sprites_patos_grandes.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_patos_grandes {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("pato", 1, 6, {180, 160}, kRecortado),
      fSerie("pato2", 1, 6, {180, 160}, kRecortado),
  });
}

}  // namespace sheets::sprites_patos_grandes
