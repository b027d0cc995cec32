#include "minigames/Registro.hpp"

#include "minigames/cDisparo.hpp"
#include "minigames/cDisparos.hpp"

namespace minigames {

void fRegistrarPantallas(core::Pantallas& tabla) {
  // The older pieces the gallery stands on are not in this program: it runs without them.
  tabla.cDisparo = [](const std::string& dificultad, double segundos) {
    return cDisparo::nuevo(dificultad, segundos, PiezasDisparo{});
  };
  tabla.cDisparos = [](int nivel, int nivelReal, int dificultad) {
    return cDisparos::nuevo(nivel, nivelReal, dificultad);
  };
}

}  // namespace minigames
