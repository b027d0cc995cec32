/*
 * Describes the gauge as one series of three trimmed 200x50 frames.
 */
#include "sheets/sprites_motor.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_motor {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("motor2", 1, 3, {200, 50}, kRecortado),
  });
}

}  // namespace sheets::sprites_motor
