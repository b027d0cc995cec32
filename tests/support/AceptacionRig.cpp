/*
 * Plays the whole game from start-up through its menus for the acceptance tests. The constructor
 * adds the match's and the minigames' screens to the shared table, and fArrancar must then bring
 * up the main menu before any other helper is used. Each navigation helper presses a fixed stage
 * point and lets fPantalla step frames until the destination is ready, so it relies on the right
 * screen already being shown. The static readers only inspect a screen object and step nothing.
 */
#include "tests/support/AceptacionRig.hpp"

#include <filesystem>

#include "core/Ajustes.hpp"
#include "core/Inicio.hpp"
#include "gameplay/Registro.hpp"
#include "minigames/Registro.hpp"
#include "platform/services/Settings.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace aceptacion_rig {

namespace fs = std::filesystem;

namespace {

std::string fRechazado() {
  return "http://127.0.0.1:" + std::to_string(testing_rig::LoopbackServer::refusedPort());
}

}  // namespace

// The analytics member is declared before juego, so the environment variable is already set when
// the game object is built.
Partida::Partida(std::optional<std::string> direccion)
    : analytics(platform::Settings::envName(core::Ajustes::kAnalyticsEndpoint),
                direccion ? *direccion : fRechazado()) {
  // The menus' entries are in; the match and the minigames add theirs, as the program does.
  gameplay::fRegistrarPantallas(core::pantallas());
  minigames::fRegistrarPantallas(core::pantallas());
}

bool Partida::fHasta(const std::function<bool()>& hecho, int limite) {
  for (int f = 0; f < limite; ++f) {
    if (hecho()) return true;
    step();
  }
  // One more check, so that a condition met by the last step counts. With limite 0 this is the
  // only check and no frame runs.
  return hecho();
}

std::shared_ptr<menus::cMenu> Partida::fArrancar() {
  core::fInicio(engine());
  return fPantalla<menus::cMenu>(400);
}

std::shared_ptr<menus::cMenu_opciones> Partida::fAOpciones() {
  juego.pulsar(770, 260);
  return fPantalla<menus::cMenu_opciones>();
}

std::shared_ptr<menus::cPuntuaciones> Partida::fARecords() {
  juego.pulsar(700, 380);
  return fPantalla<menus::cPuntuaciones>();
}

std::shared_ptr<menus::cMenu_2> Partida::fATarjetas() {
  juego.pulsar(790, 118);
  return fPantalla<menus::cMenu_2>();
}

std::shared_ptr<menus::cMenu> Partida::fVolver() {
  juego.pulsar(840, 55);
  return fPantalla<menus::cMenu>();
}

void Partida::fTocarTarjeta(const menus::cMenu_2& m, int posicion) {
  // Cards count from 1 and vinetas from 0, so posicion 1 reads element 0. The panel's middle is
  // given in the group's own coordinates, and worldMatrix turns it into the stage point to press,
  // wherever the card has been moved.
  const platform::Point c =
      m.vinetas[static_cast<std::size_t>(posicion - 1)].grupo->worldMatrix().apply({402.5, 320});
  juego.pulsar(c.x, c.y);
}

std::string Partida::fOpcionesVistas(const menus::cMenu_opciones& o) {
  return o.dificultad->sequence() + " " + o.musica->sequence() + " " + o.sonidos->sequence() + " " +
         o.vibracion->sequence();
}

std::vector<std::string> Partida::fRecordsVistos(const menus::cPuntuaciones& p) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < 11; ++i) v.push_back(p.fTextoFigura(i));
  return v;
}

int Partida::fCandados(const menus::cMenu_2& m) {
  int n = 0;
  for (const auto& v : m.vinetas) n += v.candado ? 1 : 0;
  return n;
}

std::optional<std::string> Partida::fArchivo(const std::string& nombre) {
  const fs::path p = juego.documentos() / nombre;
  if (!fs::is_regular_file(p)) return std::nullopt;
  return testing_rig::readText(p);
}

}  // namespace aceptacion_rig
