/*
 * Describes three trimmed ground pictures, frames 1-3, all 128 high; the third is 230 wide, the
 * others 480.
 */
#include "sheets/sprites_nivel_1_suelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_1_suelo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"piedras11.png", {480, 128}, kRecortado},
      {"piedras22.png", {480, 128}, kRecortado},
      {"piedras33.png", {230, 128}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_1_suelo
