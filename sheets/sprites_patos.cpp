/*
 * Joins four trimmed series: the flying ducks are 1-6 and 7-12, the plucked duck 13-15, the
 * feather 16-18.
 */
#include "sheets/sprites_patos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_patos {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("pato", 1, 6, {90, 90}, kRecortado),
      fSerie("pato2", 1, 6, {90, 90}, kRecortado),
      fSerie("pato_rev", 1, 3, {80, 50}, kRecortado),
      fSerie("pluma", 1, 3, {30, 10}, kRecortado),
  });
}

}  // namespace sheets::sprites_patos
