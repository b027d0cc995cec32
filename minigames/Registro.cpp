#include "minigames/Registro.hpp"

#include "minigames/cCorrer.hpp"
#include "minigames/cDisparo.hpp"
#include "minigames/cHelicoptero_2.hpp"

namespace minigames {

void fRegistrarPantallas(core::Pantallas& tabla) {
  tabla.cCorrer = [](int nivel, int nivelReal, int dificultad) -> core::PantallaPtr {
    return cCorrer::nuevo(nivel, nivelReal, dificultad);
  };
  // The older pieces the gallery stands on are not in this program: it runs without them.
  tabla.cDisparo = [](const std::string& dificultad, double segundos) {
    return cDisparo::nuevo(dificultad, segundos, PiezasDisparo{});
  };
  tabla.cHelicoptero_2 = [](int nivel, int nivelReal, int dificultad) {
    return cHelicoptero_2::nuevo(nivel, nivelReal, dificultad);
  };
}

}  // namespace minigames
