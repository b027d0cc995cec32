/*
 * Builds a 22-frame sheet of indoor props, nearly all single whole pictures, numbered in the order
 * written.
 */
#include "sheets/sprites_nivel_9_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_9_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // camilla (1) keeps 190 of its 196 rows and silla (19) the top 106 of its 138, so both give a
  // rectangle. maceta4 comes before the macetas series: it is frame 9 and the series 10-12, which
  // puts mesa at 13.
  return fEmpaquetarHoja({
      {"camilla.png", {167, 196}, kRecortado, Rect{0, 0, 167, 190}, Rect{187, 219, 167, 190}},
      {"cartel_techo.png", {88, 234}, kEntero},
      {"cartelillos.png", {55, 53}, kEntero},
      {"cruz.png", {52, 52}, kEntero},
      {"enchufe.png", {42, 30}, kEntero},
      {"interruptor.png", {51, 42}, kEntero},
      {"lampara.png", {54, 92}, kEntero},
      {"loco.png", {114, 194}, kEntero},
      {"maceta4.png", {80, 76}, kEntero},
      fSerie("macetas", 1, 3, {61, 86}, kRecortado, 1),
      {"mesa.png", {95, 74}, kEntero},
      {"mesa_enfermera.png", {191, 217}, kEntero},
      {"poster1.png", {61, 45}, kEntero},
      {"poster2.png", {59, 78}, kEntero},
      {"puerta.png", {160, 252}, kEntero},
      {"radiador.png", {109, 97}, kEntero},
      {"silla.png", {88, 138}, kRecortado, Rect{0, 0, 88, 106}},
      {"ventana_doble.png", {218, 170}, kEntero},
      {"ventana_simple.png", {140, 170}, kEntero},
      {"ventilador.png", {185, 263}, kEntero},
  });
}

}  // namespace sheets::sprites_nivel_9_obstaculos_decorativos
