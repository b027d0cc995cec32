#include "menus/Registro.hpp"

namespace menus {

void fRegistrarPantallas(core::Pantallas& tabla) {
  (void)tabla;
}

}  // namespace menus
