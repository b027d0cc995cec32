/*
 * Lists four pictures, each followed by its mask, so pictures have odd numbers and masks even
 * ones.
 */
#include "sheets/sprites_obstaculos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_obstaculos {

DatosHoja getSpriteSheetData() {
  // A mask need not match its picture's size: obs_espanta is 102x186, its mask 40x96.
  return fEmpaquetarHoja({
      {"check.jpg", {140, 590}, kEntero},
      {"check_mask.png", {110, 56}, kEntero},
      {"obs_agujero_1.png", {169, 63}, kEntero},
      {"obs_agujero_1_mask.png", {169, 56}, kEntero},
      {"obs_espanta.png", {102, 186}, kRecortado},
      {"obs_espanta_mask.png", {40, 96}, kEntero},
      {"obs_moneda.png", {40, 52}, kEntero},
      {"obs_moneda_mask.png", {40, 52}, kEntero},
  });
}

}  // namespace sheets::sprites_obstaculos
