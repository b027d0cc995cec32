#include "minigames/Registro.hpp"

#include "minigames/cCorrer.hpp"

namespace minigames {

void fRegistrarPantallas(core::Pantallas& tabla) {
  tabla.cCorrer = [](int nivel, int nivelReal, int dificultad) -> core::PantallaPtr {
    return cCorrer::nuevo(nivel, nivelReal, dificultad);
  };
}

}  // namespace minigames
