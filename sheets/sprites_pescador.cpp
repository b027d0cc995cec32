/*
 * Describes a sheet of one trimmed 253x280 picture, frame 1.
 */
#include "sheets/sprites_pescador.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_pescador {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"pescador.png", {253, 280}, kRecortado},
  });
}

}  // namespace sheets::sprites_pescador
