/*
 * Lists thirteen street props in frame order, single whole pictures except for one trimmed series.
 */
#include "sheets/sprites_nivel_10_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_10_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // The five pictures before the series take 1-5 and electricidad takes 6-8; a fourth picture in
  // that series would move gato from 9 to 10.
  return fEmpaquetarHoja({
      {"agujeroraton.png", {18, 16}, kEntero},
      {"alcantarilla.png", {115, 29}, kEntero},
      {"basura.png", {72, 98}, kEntero},
      {"ecalera1.png", {130, 562}, kEntero},
      {"ecalera2.png", {144, 566}, kEntero},
      fSerie("electricidad", 1, 3, {150, 180}, kRecortado),
      // 9-13 more wall props, as in art set 4.
      {"gato.png", {82, 92}, kEntero},
      {"gato2.png", {53, 118}, kEntero},
      {"ladrillos1.png", {174, 85}, kEntero},
      {"puerta.png", {160, 252}, kEntero},
      {"ventana1.png", {140, 170}, kEntero},
  });
}

}  // namespace sheets::sprites_nivel_10_obstaculos_decorativos
