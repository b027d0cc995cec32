#include "sheets/sprites_nivel_6_cohete.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_nivel_6_cohete {

DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"agua.png", {173, 20}, kEntero},
      {"agua2.png", {142, 22}, kEntero},
      fSerie("cohete_ani", 1, 6, {80, 200}, kRecortado),
      // 9 the angle gauge's arrow, 10-12 the flame, 13-24 two swaying weeds, 25-31 the take-off smoke.
      {"flecha.png", {64, 32}, kEntero},
      fSerie("fuego", 1, 3, {80, 120}, kRecortado),
      fSerie("hierbajo1", 1, 6, {70, 90}, kRecortado),
      fSerie("hierbajo2", 1, 6, {70, 90}, kRecortado),
      fSerie("humo_cohete", 1, 7, {250, 200}, kRecortado),
      // 32-33 a power cell's frame and fill, 34 the angle gauge, 35-52 the burning fuse.
      {"potencia1.png", {110, 160}, kEntero},
      {"potencia2.png", {110, 160}, kRecortado},
      {"grados.png", {70, 460}, kEntero},
      fSerie("mecha", 1, 18, {150, 100}, kRecortado),
      // 53-57 the ripple on the shore, 58 the divider between the gauges.
      fSerie("onda_orilla", 1, 5, {200, 60}, kRecortado),
      {"separador.png", {20, 640}, kEntero},
  });
}

}  // namespace sheets::sprites_nivel_6_cohete
