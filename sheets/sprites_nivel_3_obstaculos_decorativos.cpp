/*
 * Lists fifteen single pictures, some trimmed and some whole, numbered 1-15 in the order written.
 */
#include "sheets/sprites_nivel_3_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_3_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // The order gives hier1-hier3 frames 4-6, the two hierbajo pictures 7-8, the three sheep
  // pictures 10-12 and tronco 15. Inserting an entry shifts every number after it.
  return fEmpaquetarHoja({
      {"bolsa.png", {156, 84}, kRecortado},
      {"vusquel.png", {120, 70}, kEntero},
      {"gusanos.png", {50, 47}, kRecortado},
      {"hier1.png", {42, 16}, kEntero},
      {"hier2.png", {55, 19}, kEntero},
      {"hier3.png", {70, 26}, kEntero},
      {"hierbajo1.png", {50, 46}, kRecortado},
      {"hierbajo2.png", {39, 30}, kRecortado},
      {"lata.png", {44, 48}, kRecortado},
      {"oveja.png", {191, 110}, kEntero},
      {"ovejalejana.png", {87, 47}, kEntero},
      {"ovejaslejanas.png", {226, 69}, kEntero},
      {"roca.png", {134, 101}, kEntero},
      {"seto.png", {356, 104}, kRecortado},
      {"tronco.png", {236, 168}, kEntero},
  });
}

}  // namespace sheets::sprites_nivel_3_obstaculos_decorativos
