/*
 * Builds a 17-frame sheet of beach props from single pictures and three short series.
 */
#include "sheets/sprites_nivel_7_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_7_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // The first name begins with a blank, which is part of the name. Frame 1 is that ground piece,
  // 2-4 the sand, 5-6 the two buenorra figures and 7-8 the castle, the only trimmed pictures here.
  return fEmpaquetarHoja({
      {" suelo5.png", {227, 40}, kEntero},
      {"arena1.png", {105, 32}, kEntero},
      {"arena2.png", {24, 26}, kEntero},
      {"arena3.png", {41, 19}, kEntero},
      {"buenorra1.png", {81, 185}, kEntero},
      {"buenorra2.png", {63, 185}, kEntero},
      fSerie("castillo", 1, 2, {210, 150}, kRecortado),
      // 9-17 the other beach figures, towels and sunshades.
      {"gorda.png", {110, 185}, kEntero},
      {"nino.png", {60, 110}, kEntero},
      {"senor.png", {90, 185}, kEntero},
      fSerie("sombrilla", 1, 3, {180, 200}, kEntero, 1),
      fSerie("toalla", 1, 3, {160, 40}, kEntero, 1),
  });
}

}  // namespace sheets::sprites_nivel_7_obstaculos_decorativos
