/*
 * Fills the screen table so that its holder can build these screens without including their
 * headers. An entry is a lambda that captures nothing and calls the screen's `nuevo` when invoked,
 * so registering builds no screen and the order of the assignments does not matter. Arguments pass
 * straight through to the factory.
 */
#include "menus/Registro.hpp"

#include "menus/cAyuda.hpp"
#include "menus/cCreditos.hpp"
#include "menus/cFin.hpp"
#include "menus/cFinJuego.hpp"
#include "menus/cFormulario.hpp"
#include "menus/cLogo.hpp"
#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "menus/cMenu_opciones.hpp"
#include "menus/cPuntuaciones.hpp"
#include "menus/cRecord.hpp"

namespace menus {

void fRegistrarPantallas(core::Pantallas& tabla) {
  tabla.cLogo = [] { return cLogo::nuevo(); };
  tabla.cMenu = [](bool conFundido) { return cMenu::nuevo(conFundido); };
  tabla.cMenu_2 = [](int vinetaInicial) { return cMenu_2::nuevo(vinetaInicial); };
  tabla.cMenu_opciones = [] { return cMenu_opciones::nuevo(); };
  tabla.cPuntuaciones = [] { return cPuntuaciones::nuevo(); };
  tabla.cCreditos = [] { return cCreditos::nuevo(); };
  tabla.cFinJuego = [] { return cFinJuego::nuevo(); };
  // The shared pointer comes by value and is moved on, so the factory takes over this reference
  // instead of counting another.
  tabla.cFormulario = [](std::shared_ptr<core::cGraficos> sprites) {
    return cFormulario::nuevo(std::move(sprites));
  };
  tabla.cAyuda = [](std::shared_ptr<core::cGraficos> sprites, const std::string& motivo) {
    return cAyuda::nuevo(std::move(sprites), motivo);
  };
  tabla.cFin = [](std::shared_ptr<core::cGraficos> sprites, const std::string& motivo) {
    return cFin::nuevo(std::move(sprites), motivo);
  };
  tabla.cRecord = [](std::shared_ptr<core::cGraficos> sprites, const std::string& motivo) {
    return cRecord::nuevo(std::move(sprites), motivo);
  };
}

}  // namespace menus
