/*
 * Builds one sprite set over the button sheet and hands out still sprites that each show a single
 * frame of it; fCrear has to run first, since without a set fSecuencia adds nothing for fBoton to
 * prepare.
 */
#include "menus/HojaBotones.hpp"

#include "core/Globals.hpp"
#include "core/cGraficos.hpp"
#include "platform/runtime/Engine.hpp"
#include "sheets/botones.hpp"

namespace menus {

void HojaBotones::fCrear() {
  const sheets::DatosHoja datos = sheets::botones::getSpriteSheetData();
  sheet = core::fNuevaHoja("botones.png", datos);
  set = core::plataforma().display().newSpriteSet(sheet, 1, static_cast<int>(datos.frames.size()));
}

void HojaBotones::fSecuencia(const std::string& nombre, int cuadro) {
  if (!set || set->find(nombre)) return;
  set->add(nombre, cuadro, 1, 1, 0);
}

platform::SpritePtr HojaBotones::fBoton(const platform::GroupPtr& padre, const std::string& nombre,
                                        int cuadro, double x, double y) {
  fSecuencia(nombre, cuadro);
  auto boton = core::plataforma().display().newSprite(padre, set);
  boton->prepare(nombre);
  boton->x = x;
  boton->y = y;
  return boton;
}

void HojaBotones::fLiberar() {
  // Does nothing when fCrear never ran.
  if (sheet) sheet->release();
}

}  // namespace menus
