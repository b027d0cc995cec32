/*
 * Describes three untrimmed strips; the last is the tallest, so it is placed first.
 */
#include "sheets/sprites_arena.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_arena {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"scroll2_1.png", {302, 25}, kEntero},
      {"scroll2_2.png", {362, 51}, kEntero},
      {"scroll2_3.png", {219, 56}, kEntero},
  });
}

}  // namespace sheets::sprites_arena
