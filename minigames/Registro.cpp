#include "minigames/Registro.hpp"

#include <utility>

#include "minigames/cCohete.hpp"
#include "minigames/cCohete_2.hpp"
#include "minigames/cCorrer.hpp"
#include "minigames/cDisparo.hpp"
#include "minigames/cDisparos.hpp"
#include "minigames/cHelicoptero_2.hpp"

namespace minigames {

void fRegistrarPantallas(core::Pantallas& tabla) {
  tabla.cCorrer = [](int nivel, int nivelReal, int dificultad) -> core::PantallaPtr {
    return cCorrer::nuevo(nivel, nivelReal, dificultad);
  };
  tabla.cCohete = [](int nivel, int nivelReal, int dificultad, bool primeraVez) -> core::PantallaPtr {
    return cCohete::nuevo(nivel, nivelReal, dificultad, primeraVez);
  };
  tabla.cCohete_2 = [](int nivel, int nivelReal, int dificultad, double potencia,
                       double desviacion) -> core::PantallaPtr {
    return cCohete_2::nuevo(nivel, nivelReal, dificultad, potencia, desviacion);
  };
  tabla.cHelicoptero_2 = [](int nivel, int nivelReal, int dificultad) -> core::PantallaPtr {
    return cHelicoptero_2::nuevo(nivel, nivelReal, dificultad);
  };
  tabla.cDisparos = [](int nivel, int nivelReal, int dificultad) -> core::PantallaPtr {
    return cDisparos::nuevo(nivel, nivelReal, dificultad);
  };
  // The older pieces the gallery stands on are not in this program: it runs without them, and the main
  // menu, with its fade-in, is the screen a round returns to.
  tabla.cDisparo = [](const std::string& dificultad, double segundos) {
    PiezasDisparo piezas;
    piezas.menuNivel = []() -> core::PantallaPtr {
      const auto& cMenu = core::pantallas().cMenu;
      return cMenu ? cMenu(true) : nullptr;
    };
    return cDisparo::nuevo(dificultad, segundos, std::move(piezas));
  };
}

}  // namespace minigames
