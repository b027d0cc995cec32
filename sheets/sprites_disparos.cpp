/*
 * Describes 27 frames, mixing single pictures and numbered series, packed around one fixed counter
 * head.
 */
#include "sheets/sprites_disparos.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_disparos {

// The fixed rectangle ends at x = 1016, so rows are at least 1018 px wide. The grass series passes
// one digit, giving "hierbajo_fondo1.png", where the other series use four.
DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"cabecitas0001.png", {50, 50}, kRecortado, Rect{0, 9, 48, 28}, Rect{968, 200, 48, 28}},
      {"cabecitas0002.png", {50, 50}, kRecortado},
      fSerie("bruvelo_dispara2", 1, 6, {256, 256}, kRecortado),
      // 9 the clock, 10 the islet, 11-14 two swaying flowers, 15-19 background grass, 20-27 the dog.
      {"reloj.png", {50, 50}, kRecortado},
      {"islita.png", {320, 90}, kEntero},
      fSerie("flor", 1, 4, {64, 96}, kRecortado),
      fSerie("hierbajo_fondo", 1, 5, {120, 60}, kEntero, 1),
      {"perro.png", {220, 170}, kRecortado},
      fSerie("perro_ladrando", 1, 3, {220, 170}, kRecortado),
      fSerie("cola", 1, 4, {60, 60}, kRecortado),
  });
}

}  // namespace sheets::sprites_disparos
