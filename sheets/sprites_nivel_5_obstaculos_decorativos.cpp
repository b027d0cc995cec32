/*
 * Lists 29 single pictures for the prison row, numbered in the order written, with trimmed and
 * whole ones mixed.
 */
#include "sheets/sprites_nivel_5_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_5_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // The trees are 3-5, the three carcel pieces 7-9, the prisoner 21-22 and the prison windows
  // 27-29. The carcel pieces share a height of 293 but are 259, 233 and 209 wide, so each needs
  // its own entry. A picture inserted among these moves all later numbers, for example one placed
  // before bolsa would turn carcel1 from 7 into 8.
  return fEmpaquetarHoja({
      {"alcantarilla1.png", {256, 143}, kRecortado},
      {"alcantarilla2.png", {157, 43}, kRecortado},
      {"arbol1.png", {214, 243}, kEntero},
      {"arbol2.png", {145, 231}, kEntero},
      {"arbol3.png", {171, 234}, kEntero},
      {"bolsa.png", {156, 84}, kRecortado},
      {"carcel1.png", {259, 293}, kEntero},
      {"carcel2.png", {233, 293}, kEntero},
      {"carcel3.png", {209, 293}, kEntero},
      {"desague.png", {203, 183}, kEntero},
      {"vusquel.png", {120, 70}, kEntero},
      {"hier1.png", {42, 16}, kEntero},
      {"hier2.png", {55, 19}, kEntero},
      {"hier3.png", {70, 26}, kEntero},
      {"hierbajo1.png", {50, 46}, kRecortado},
      {"hierbajo2.png", {39, 30}, kRecortado},
      {"lata.png", {44, 48}, kRecortado},
      {"oveja.png", {191, 110}, kEntero},
      {"ovejalejana.png", {87, 47}, kEntero},
      {"ovejaslejanas.png", {226, 69}, kEntero},
      {"preso0001.png", {256, 150}, kRecortado},
      {"preso0002.png", {256, 150}, kRecortado},
      {"roca.png", {134, 101}, kEntero},
      {"seto.png", {356, 104}, kRecortado},
      {"seto1.png", {125, 61}, kRecortado},
      {"seto2.png", {123, 48}, kEntero},
      {"ventana_carcel.png", {164, 168}, kEntero},
      {"ventana_carcel1.png", {215, 177}, kEntero},
      {"ventana_carcel2.png", {164, 173}, kEntero},
  });
}

}  // namespace sheets::sprites_nivel_5_obstaculos_decorativos
