/*
 * Lists six single pictures: clouds 1-5, of which the first three are trimmed, and the ducks last
 * as frame 6.
 */
#include "sheets/sprites_nubes.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nubes {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"nubes1.png", {150, 100}, kRecortado},
      {"nubes2.png", {100, 80}, kRecortado},
      {"nubes3.png", {100, 80}, kRecortado},
      {"nubes4.png", {127, 81}, kEntero},
      {"nubes5.png", {151, 68}, kEntero},
      {"patoslejanos.png", {104, 39}, kEntero},
  });
}

}  // namespace sheets::sprites_nubes
