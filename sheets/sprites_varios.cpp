/*
 * Gives fEmpaquetarHoja a table of picture names, each with its pair of numbers and a mark, and
 * returns the sheet descriptor made from it.
 */
#include "sheets/sprites_varios.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_varios {

DatosHoja getSpriteSheetData() {
  // The mark is set per picture and doesn't follow from the numbers: both gasoil entries have
  // {166, 41}, yet only the second is kRecortado.
  return fEmpaquetarHoja({
      {"diu_cabeza.png", {50, 50}, kRecortado},
      {"diu_gasoil.png", {166, 41}, kEntero},
      {"diu_gasoil_2.png", {166, 41}, kRecortado},
      {"diu_moneda.png", {30, 39}, kEntero},
      {"efc_explosion.png", {50, 50}, kEntero},
      {"efc_explosion2.png", {48, 45}, kEntero},
      {"efc_explosion3.png", {29, 31}, kEntero},
      {"efc_explosion4.png", {18, 18}, kEntero},
      {"efc_explosion5.png", {18, 18}, kRecortado},
      {"exp_estrellita.png", {13, 13}, kEntero},
      {"obj_flecha.png", {120, 35}, kEntero},
      {"obj_flecha_contador.png", {130, 130}, kRecortado},
      {"obj_flecha_contador_2.png", {50, 150}, kEntero},
  });
}

}  // namespace sheets::sprites_varios
