/*
 * Describes 14 frames, none with a fixed place.
 */
#include "sheets/sprites_efectos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_efectos {

// Particles 2 and 3 are whole while 1 and 4 are trimmed; a series has a single trim setting, so
// they cannot share one.
DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      fSerie("0_mazo", 1, 3, {256, 300}, kRecortado),
      {"2_boton.png", {257, 62}, kRecortado},
      {"x_tiempo1.png", {603, 68}, kRecortado},
      fSerie("x_tiempo_", 1, 4, {603, 68}, kRecortado, 1),
      {"z_pause.png", {70, 67}, kRecortado},
      {"zx_particula_1.png", {40, 36}, kRecortado},
      fSerie("zx_particula_", 2, 3, {40, 36}, kEntero, 1),
      {"zx_particula_4.png", {40, 36}, kRecortado},
  });
}

}  // namespace sheets::sprites_efectos
