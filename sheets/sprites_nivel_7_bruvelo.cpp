/*
 * Builds a 28-frame hero sheet: fall (1), crash (2-4), run (5-24) and jump (25-28).
 */
#include "sheets/sprites_nivel_7_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_7_bruvelo {

DatosHoja getSpriteSheetData() {
  // Crash picture 1 has its own rectangles and jump picture 4 its own size, so each stands outside
  // its series.
  return fEmpaquetarHoja({
      {"bruvelo_caer.png", {173, 269}, kEntero},
      {"bruvelo_choca_tamañoN070001.png",
       {190, 170},
       kRecortado,
       Rect{16, 18, 152, 146},
       Rect{302, 548, 152, 146}},
      fSerie("bruvelo_choca_tamañoN07", 2, 3, {190, 170}, kRecortado),
      fSerie("bruvelo_corre", 1, 20, {210, 210}, kRecortado),
      fSerie("bruvelo_salta", 1, 3, {210, 210}, kRecortado, 1),
      {"bruvelo_salta4.png", {172, 238}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_7_bruvelo
