/*
 * Builds a 26-frame hero sheet: crash (1-2), run (3-22) and jump (23-26), whose last picture has
 * its own size, 133x238.
 */
#include "sheets/sprites_nivel_9_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_9_bruvelo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("bruvelo_choca", 1, 2, {210, 170}, kRecortado),
      fSerie("bruvelo_corre", 1, 20, {210, 210}, kRecortado),
      fSerie("bruvelo_salta", 1, 3, {210, 210}, kRecortado, 1),
      {"bruvelo_salta4.png", {133, 238}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_9_bruvelo
