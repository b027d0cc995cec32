#include "minigames/Registro.hpp"

#include "minigames/cDisparo.hpp"

namespace minigames {

void fRegistrarPantallas(core::Pantallas& tabla) {
  // The older pieces the gallery stands on are not in this program: it runs without them.
  tabla.cDisparo = [](const std::string& dificultad, double segundos) {
    return cDisparo::nuevo(dificultad, segundos, PiezasDisparo{});
  };
}

}  // namespace minigames
