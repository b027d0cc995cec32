/*
 * Describes 23 frames, all placed by the packer.
 */
#include "sheets/sprites_explosion.hpp"

#include "sheets/Empaquetado.hpp"

namespace sheets::sprites_explosion {

// "expl500001.png" fixes its kept content but not its place, so it is packed as 80 x 92, not 300 x
// 300.
DatosHoja getSpriteSheetData() {
  return fEmpaquetarHoja({
      {"estrella.png", {25, 25}, kRecortado},
      {"expl500001.png", {300, 300}, kRecortado, Rect{108, 111, 80, 92}},
      {"expl500002.png", {300, 300}, kEntero},
      fSerie("humo", 1, 6, {110, 90}, kRecortado),
      fSerie("humo2", 1, 6, {110, 90}, kRecortado),
      fSerie("humo_bruvelo_dispara", 1, 8, {180, 150}, kRecortado),
  });
}

}  // namespace sheets::sprites_explosion
