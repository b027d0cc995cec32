/*
 * Registers a constructor that builds the match object only when the table's entry is called.
 */
#include "gameplay/Registro.hpp"

#include "gameplay/cJuego.hpp"

namespace gameplay {

void fRegistrarPantallas(core::Pantallas& tabla) {
  tabla.cJuego = [](int nivel, const std::string& minijuego) -> core::PantallaPtr {
    return cJuego::nuevo(nivel, minijuego);
  };
}

}  // namespace gameplay
