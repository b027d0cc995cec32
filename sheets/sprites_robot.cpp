/*
 * Describes the run as one series of fifteen trimmed 150x256 frames.
 */
#include "sheets/sprites_robot.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_robot {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("robot", 1, 15, {150, 256}, kRecortado),
  });
}

}  // namespace sheets::sprites_robot
