/*
 * Lists the two drop pictures first (1-2), so the fish series takes frames 3-5.
 */
#include "sheets/sprites_pez.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_pez {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"gotas1.png", {64, 32}, kRecortado},
      {"gotas2.png", {64, 32}, kRecortado},
      fSerie("pez", 1, 3, {128, 100}, kRecortado),
  });
}

}  // namespace sheets::sprites_pez
