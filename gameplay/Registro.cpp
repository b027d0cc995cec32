#include "gameplay/Registro.hpp"

namespace gameplay {

void fRegistrarPantallas(core::Pantallas& tabla) {
  (void)tabla;
}

}  // namespace gameplay
