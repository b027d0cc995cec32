/*
 * Lists nine single pictures, numbered 1-9 in the order written.
 */
#include "sheets/sprites_nivel_1_obstaculos_decorativos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_1_obstaculos_decorativos {

DatosHoja getSpriteSheetData() {
  // vusquel (3) is the only whole picture, the rest are trimmed. An entry added anywhere but at
  // the end renumbers those after it.
  return fEmpaquetarHoja({
      {"bolsa.png", {156, 84}, kRecortado},
      {"cesta.png", {113, 84}, kRecortado},
      {"vusquel.png", {120, 70}, kEntero},
      {"gato.png", {115, 95}, kRecortado},
      {"gusanos.png", {50, 47}, kRecortado},
      {"hierbajo1.png", {50, 46}, kRecortado},
      {"hierbajo2.png", {39, 30}, kRecortado},
      {"lata.png", {44, 48}, kRecortado},
      {"seto.png", {356, 104}, kRecortado},
  });
}

}  // namespace sheets::sprites_nivel_1_obstaculos_decorativos
