#include "sheets/sprites_helicoptero.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_helicoptero {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("bruveloHeli", 1, 2, {70, 90}, kRecortado),
      fSerie("bruveloHeliRoto", 1, 4, {100, 150}, kRecortado),
      fSerie("heliRoto", 1, 2, {128, 160}, kRecortado),
      // 9-10 the helicopter in flight, 11-16 the smoke of a crash, 17-19 the rotor.
      fSerie("helicoptero", 1, 2, {128, 160}, kRecortado),
      fSerie("humo", 1, 6, {110, 90}, kRecortado),
      fSerie("rotor", 1, 3, {200, 40}, kRecortado),
  });
}

}  // namespace sheets::sprites_helicoptero
