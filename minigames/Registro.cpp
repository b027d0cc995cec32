#include "minigames/Registro.hpp"

namespace minigames {

void fRegistrarPantallas(core::Pantallas& tabla) {
  (void)tabla;
}

}  // namespace minigames
