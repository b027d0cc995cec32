#include "sheets/sprites_nivel_5_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_5_bruvelo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      // 1-2 the fall into a hole, 3-5 the crash.
      {"bruvelo_cae1.png", {210, 210}, kRecortado, Rect{24, 19, 164, 188}, Rect{136, 525, 164, 188}},
      {"bruvelo_cae2.png", {173, 269}, kEntero},
      fSerie("bruvelo_chocaN05", 1, 3, {230, 170}, kRecortado),
      // 6-25 the run, 26-29 the jump (up, top twice, down), 30 the cap lost in a fall.
      fSerie("bruvelo_correN05(210x210)", 1, 20, {210, 210}, kRecortado),
      fSerie("bruvelo_saltaN05", 1, 4, {210, 210}, kRecortado),
      {"gorra.png", {80, 60}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_5_bruvelo
