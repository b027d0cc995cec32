/*
 * Builds a 30-frame hero sheet: fall, crash, run, jump and cap.
 */
#include "sheets/sprites_nivel_3_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_3_bruvelo {

DatosHoja getSpriteSheetData() {
  // The two fall pictures are separate entries since their heights differ, 210 and 280; they take
  // 1-2 and the crash 3-5.
  return fEmpaquetarHoja({
      {"bruvelo_caer1.png", {210, 210}, kRecortado},
      {"bruvelo_caer2.png", {210, 280}, kRecortado},
      fSerie("bruvelo_choca_tamañoN03", 1, 3, {230, 170}, kRecortado),
      // 6-25 the run, 26-29 the jump, 30 the cap.
      fSerie("bruvelo_correN03(210x210)", 1, 20, {210, 210}, kRecortado),
      fSerie("bruvelo_saltaN03", 1, 4, {210, 210}, kRecortado),
      {"gorra.png", {80, 60}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_3_bruvelo
