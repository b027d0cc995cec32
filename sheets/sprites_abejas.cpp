/*
 * Describes six trimmed frames; the first has fixed rectangles, the other five derive (8, 8, 112,
 * 120) from their box.
 */
#include "sheets/sprites_abejas.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_abejas {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"abejas0001.png", {128, 128}, kRecortado, Rect{11, 6, 98, 114}, Rect{2, 362, 98, 114}},
      fSerie("abejas", 2, 6, {128, 128}, kRecortado),
  });
}

}  // namespace sheets::sprites_abejas
