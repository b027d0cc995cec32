/*
 * Builds a 22-frame hero sheet: the fall (1), the walk (2-13), the crash (14-16), the standing
 * pose (17-21) and a newspaper (22).
 */
#include "sheets/sprites_nivel_10_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_10_bruvelo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"bruvelo_cae.png", {159, 253}, kEntero},
      fSerie("bruvelo_caminando", 1, 12, {220, 220}, kRecortado),
      fSerie("bruvelo_choca", 1, 3, {220, 220}, kRecortado, 1),
      fSerie("bruvelo_parado", 1, 5, {220, 220}, kRecortado, 1),
      {"periodico.png", {74, 76}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_10_bruvelo
