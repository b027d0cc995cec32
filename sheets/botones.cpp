/*
 * Describes the button sheet: one button has a fixed place and the packer arranges the others
 * around it.
 */
#include "sheets/botones.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::botones {

// Row order is the frame numbering, from 1 for "BotonMenu.png" to 24 for "puntuaciones.png", so a
// row inserted midway renumbers those after it. Packing follows height instead: the three 228 px
// buttons go first, at x = 2, 218 and 434 of the top row.
DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"BotonMenu.png", {246, 113}, kEntero, Rect{0, 0, 246, 113}, Rect{2, 472, 246, 113}},
      {"Continuar.png", {309, 88}, kEntero},
      {"FCancelar.png", {186, 70}, kEntero},
      {"Jugar.png", {342, 144}, kEntero},
      {"ODificil.png", {457, 126}, kEntero},
      {"OMedio.png", {457, 126}, kEntero},
      {"OMusicaOff.png", {170, 94}, kEntero},
      {"OMusicaOn.png", {170, 94}, kEntero},
      {"OSonidoOff.png", {224, 112}, kEntero},
      {"OSonidoOn.png", {224, 112}, kEntero},
      {"OVibracionOff.png", {230, 118}, kEntero},
      {"OVibracionOn.png", {230, 118}, kEntero},
      {"Ofacil.png", {457, 126}, kEntero},
      {"PBorrar_02.png", {213, 130}, kEntero},
      {"PDificil.png", {214, 228}, kEntero},
      {"PFacil.png", {214, 228}, kEntero},
      {"PMedio.png", {214, 228}, kEntero},
      {"SalirMenu.png", {374, 88}, kEntero},
      {"ZCancelar.png", {365, 119}, kEntero},
      {"ZEnviar.png", {186, 70}, kEntero},
      {"ZOk.png", {175, 131}, kEntero},
      {"ZSiguiente.png", {186, 70}, kEntero},
      {"opciones.png", {385, 128}, kEntero},
      {"puntuaciones.png", {488, 129}, kEntero},
  });
}

}  // namespace sheets::botones
