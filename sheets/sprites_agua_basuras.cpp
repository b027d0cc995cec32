/*
 * Describes four untrimmed strips; the widest, 298 px, sets the row width at 302 with its padding.
 */
#include "sheets/sprites_agua_basuras.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_agua_basuras {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"scroll02-1.png", {298, 31}, kEntero},
      {"scroll02-2.png", {179, 39}, kEntero},
      {"scroll02-3.png", {80, 58}, kEntero},
      {"scroll02-4.png", {42, 39}, kEntero},
  });
}

}  // namespace sheets::sprites_agua_basuras
