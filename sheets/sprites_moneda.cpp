/*
 * Describes a five-frame coin: frame 1 is listed alone with its own rectangles, and the series
 * supplies 2-5.
 */
#include "sheets/sprites_moneda.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_moneda {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {" moneda0001.png", {64, 64}, kRecortado, Rect{8, 7, 52, 54}, Rect{42, 1, 52, 54}},
      fSerie(" moneda", 2, 5, {64, 64}, kRecortado),
  });
}

}  // namespace sheets::sprites_moneda
