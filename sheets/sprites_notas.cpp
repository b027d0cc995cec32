/*
 * Lists nineteen note pictures by family: blanca 1-6, the circle 7, negra 8-13 and roja 14-19.
 */
#include "sheets/sprites_notas.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_notas {

DatosHoja getSpriteSheetData() {
  // Within a family each size is followed by its _1 variant, so negra2 is 10 and negra2_1 is 11.
  // blanca3 drops its top two rows: 74 high, it keeps 72 starting at row 2.
  return fEmpaquetarHoja({
      {"blanca1.png", {21, 36}, kEntero},
      {"blanca1_1.png", {47, 45}, kEntero},
      {"blanca2.png", {44, 51}, kEntero},
      {"blanca2_1.png", {44, 51}, kEntero},
      {"blanca3.png", {69, 74}, kRecortado, Rect{0, 2, 69, 72}, Rect{2, 199, 69, 72}},
      {"blanca3_1.png", {73, 72}, kRecortado},
      {"circulo.png", {120, 121}, kEntero},
      {"negra1.png", {21, 36}, kEntero},
      {"negra1_1.png", {47, 45}, kEntero},
      {"negra2.png", {44, 51}, kEntero},
      {"negra2_1.png", {44, 51}, kEntero},
      {"negra3.png", {69, 72}, kEntero},
      {"negra3_1.png", {69, 72}, kEntero},
      {"roja1.png", {24, 40}, kEntero},
      {"roja1_1.png", {49, 47}, kEntero},
      {"roja2.png", {46, 55}, kEntero},
      {"roja2_1.png", {47, 55}, kEntero},
      {"roja3.png", {71, 76}, kEntero},
      {"roja3_1.png", {70, 76}, kEntero},
  });
}

}  // namespace sheets::sprites_notas
