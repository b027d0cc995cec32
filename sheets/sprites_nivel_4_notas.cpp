/*
 * Joins two trimmed series; the glass comes first, so walk picture 1 is frame 4 and picture 12 is
 * frame 15.
 */
#include "sheets/sprites_nivel_4_notas.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_4_notas {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("cristalroto", 1, 3, {140, 170}, kRecortado),
      fSerie("bruvelo_caminandoN04", 1, 12, {150, 220}, kRecortado),
  });
}

}  // namespace sheets::sprites_nivel_4_notas
