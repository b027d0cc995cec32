#include "gameplay/cJuego.hpp"

#include "core/Globals.hpp"
#include "core/Pantallas.hpp"
#include "gameplay/Comun.hpp"
#include "gameplay/Niveles.hpp"
#include "platform/runtime/Engine.hpp"

namespace gameplay {

namespace {

/// A card key that builds something: its card, and the course its minigame reads.
struct ClaveJuego {
  const char* clave;
  int tarjeta;
  const char* nivel;
};
constexpr ClaveJuego kClaves[] = {
    {"correr", 3, "correr_1"},
    {"cohete", 2, "cohete_1"},
    {"carcel", 1, "correr_3"},
};

const ClaveJuego* fClave(const std::string& clave) {
  for (const ClaveJuego& c : kClaves)
    if (clave == c.clave) return &c;
  return nullptr;
}

void fSinPantalla(const char* entrada) {
  motor().log().line(std::string("[+] fCargarMiniJuego: NO [ ") + entrada + " sin construir ]");
}

}  // namespace

std::shared_ptr<cJuego> cJuego::nuevo(int nivel, const std::string& minijuego) {
  std::shared_ptr<cJuego> juego(new cJuego());
  juego->nivel = nivel;
  juego->minijuego = minijuego;
  juego->fCargarMiniJuego();
  return juego;
}

cJuego::Dificultad cJuego::fDificultad(const std::string& dificultad) {
  if (dificultad == "facil") return {1, 9};
  if (dificultad == "dificil") return {3, 3};
  return {2, 6};  // "medio", and whatever else the option might hold
}

void cJuego::fCargarMiniJuego() {
  core::Globals& g = core::G();
  if (g.musica) motor().audio().pause(g.ost);
  motor().log().line("[+] fCargarMiniJuego: OK [ Minijuego Instanciado ]");
  g.run = false;
  const Dificultad d = fDificultad(g.dificultad);
  dificultad = d.numero;
  g.vidas = d.vidas;

  const ClaveJuego* clave = fClave(minijuego);
  if (!clave) {
    motor().log().line("[+] fCargarMiniJuego: NO [ \"" + minijuego + "\" no es un minijuego ]");
    return;
  }
  // A course that cannot be read stops the match before anything is built (its line names the file).
  if (!fNuevoNivel(clave->nivel)) {
    fVolverALasTarjetas(clave->tarjeta);
    return;
  }
  const core::Pantallas& t = core::pantallas();
  if (minijuego == "cohete") {
    if (!t.cCohete) return fSinPantalla("cCohete");
    miniJuego = t.cCohete(1, 2, d.numero, true);
  } else {
    if (!t.cCorrer) return fSinPantalla("cCorrer");
    miniJuego = minijuego == "correr" ? t.cCorrer(1, 3, d.numero) : t.cCorrer(3, 1, d.numero);
  }
}

void cJuego::fDestructorClase(Motivo motivo) {
  // Held here: the minigame's teardown may drop it from wherever else it is kept.
  if (const auto escena = std::dynamic_pointer_cast<MiniJuego>(miniJuego))
    escena->fDestructorClase(motivo, std::nullopt);
}

void cJuego::fCambiarEscenaCohete(int modo, double potencia, double desviacion) {
  const auto escena = std::dynamic_pointer_cast<MiniJuego>(miniJuego);
  if (!escena || !escena->fDestructorClase(Motivo::Falso, modo)) return;
  // The scene has removed itself; it is asking from inside its own handler, so it goes at the end
  // of the frame.
  motor().retire(miniJuego);
  miniJuego.reset();
  const core::Pantallas& t = core::pantallas();
  const int d = dificultad.value_or(fDificultad(core::G().dificultad).numero);
  if (modo == 2) {
    if (!t.cCohete_2) return fSinPantalla("cCohete_2");
    miniJuego = t.cCohete_2(1, 2, d, potencia, desviacion);
  } else {
    if (!t.cCohete) return fSinPantalla("cCohete");
    miniJuego = t.cCohete(1, 2, d, false);
  }
}

void cJuego::fVolverALasTarjetas(int tarjeta) {
  // The level cards are still running the handler that is building this match: they are replaced at
  // the end of the frame, once it has returned.
  motor().post(m_vida, [tarjeta] {
    if (core::pantallas().cMenu_2) core::G().menu = core::pantallas().cMenu_2(tarjeta);
  });
}

}  // namespace gameplay
