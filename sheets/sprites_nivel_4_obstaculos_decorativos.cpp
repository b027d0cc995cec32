/*
 * Builds a 31-frame sheet of street props from single pictures and short series, numbered straight
 * through in the order written.
 */
#include "sheets/sprites_nivel_4_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_4_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // Each series takes as many numbers as it has pictures: iconos is 6-7, which puts ladrillos1 at
  // 8. Further down, maceta is 14-16, nota 17-21, the posters 22-23, puerta 24, raton 25-26,
  // sujeta_maceta 27 and ventana 28-31.
  return fEmpaquetarHoja({
      {"agujeroraton.png", {18, 16}, kEntero},
      {"alcantarilla.png", {115, 29}, kEntero},
      {"basura.png", {72, 98}, kEntero},
      {"gato.png", {82, 92}, kEntero},
      {"gato2.png", {53, 118}, kEntero},
      fSerie("iconos(50x50)", 1, 2, {50, 50}, kRecortado),
      {"ladrillos1.png", {174, 85}, kEntero},
      // 9-31 one picture each, named after its sequence.
      {"ladrillos2.png", {150, 70}, kEntero},
      {"ladrillos3.png", {120, 60}, kEntero},
      {"ladrillos4.png", {174, 85}, kEntero},
      {"ladrillos5.png", {96, 50}, kEntero},
      {"ladrillos6.png", {140, 74}, kEntero},
      fSerie("maceta", 1, 3, {60, 70}, kEntero, 1),
      fSerie("nota", 1, 5, {40, 52}, kEntero, 1),
      {"poster1.png", {80, 110}, kEntero},
      {"poster2.png", {90, 120}, kEntero},
      {"puerta.png", {160, 252}, kEntero},
      fSerie("raton", 1, 2, {40, 24}, kEntero, 1),
      {"sujeta_maceta.png", {90, 20}, kEntero},
      fSerie("ventana", 1, 4, {140, 170}, kEntero, 1),
  });
}

}  // namespace sheets::sprites_nivel_4_obstaculos_decorativos
