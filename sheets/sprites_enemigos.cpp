/*
 * Describes a single untrimmed frame, stored at (2, 2) in a 189 x 152 image.
 */
#include "sheets/sprites_enemigos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_enemigos {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"ene_cuervo.png", {185, 148}, kEntero},
  });
}

}  // namespace sheets::sprites_enemigos
