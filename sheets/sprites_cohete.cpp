/*
 * Describes two frames with both rectangles fixed, so nothing is packed and the image measures 201
 * x 64.
 */
#include "sheets/sprites_cohete.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_cohete {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"cohete_vida.png", {200, 50}, kRecortado, Rect{1, 5, 198, 38}, Rect{1, 1, 198, 38}},
      {"cohete_vida1.png", {200, 50}, kRecortado, Rect{79, 14, 78, 22}, Rect{1, 40, 78, 22}},
  });
}

}  // namespace sheets::sprites_cohete
