/*
 * Describes a series of eight trimmed 170x175 frames, followed by the ground as a single 504x154
 * picture.
 */
#include "sheets/sprites_nivel_6_bruvelo.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_6_bruvelo {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("bruvelo_cohete", 1, 8, {170, 175}, kRecortado),
      {"suelo.png", {504, 154}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_6_bruvelo
