#include "sheets/sprites_nivel_1_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_1_bruvelo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      // 1-2 the fall into a hole, 3-5 the crash.
      fSerie("bruvelo_caer", 1, 2, {210, 280}, kRecortado),
      {"bruvelo_choca_tamaño0001.png", {230, 170}, kRecortado, Rect{0, 17, 230, 146}, Rect{632, 2, 230, 146}},
      fSerie("bruvelo_choca_tamaño", 2, 3, {230, 170}, kRecortado),
      // 6-25 the run, 26-29 the jump (up, top twice, down), 30 the cap lost in a fall.
      fSerie("bruvelo_correN01(210x210)", 1, 20, {210, 210}, kRecortado),
      fSerie("bruvelo_salta", 1, 4, {210, 210}, kRecortado),
      {"gorra.png", {80, 60}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_1_bruvelo
