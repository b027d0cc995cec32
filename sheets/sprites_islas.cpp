/*
 * Lists the sheet's single pictures in frame order: four islands (1-4), then two palms (5-6).
 */
#include "sheets/sprites_islas.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_islas {

DatosHoja getSpriteSheetData() {
  // isla1 keeps 48 of its 50 rows, so both its rectangles are 210x48.
  return fEmpaquetarHoja({
      {"isla1.png", {210, 50}, kRecortado, Rect{0, 0, 210, 48}, Rect{2, 2, 210, 48}},
      {"isla21.png", {143, 51}, kEntero},
      {"isla22.png", {295, 73}, kEntero},
      {"isla23.png", {151, 49}, kEntero},
      {"palmera1.png", {62, 131}, kEntero},
      {"palmera2.png", {55, 81}, kEntero},
  });
}

}  // namespace sheets::sprites_islas
