/*
 * Describes a sheet of one trimmed 150x120 picture, so its only frame is 1.
 */
#include "sheets/sprites_nivel_6_bruvelo_explosion.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_6_bruvelo_explosion {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"bruvelo_choca0001.png", {150, 120}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_6_bruvelo_explosion
