#pragma once
// The whole game as a player meets it, for the acceptance tests: every screen's constructor in the
// table (the menus', the match's and whatever minigames have landed), the generated assets, a
// documents folder of the test's own, and the analytics endpoint on loopback (a port nobody listens
// on unless the test gives another address: these tests never leave the machine). Start-up runs
// when the test says so, after it has laid out the documents folder; the helpers walk the screens
// with the finger as a player would.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/cMenu.hpp"
#include "menus/cMenu_2.hpp"
#include "menus/cMenu_opciones.hpp"
#include "menus/cPuntuaciones.hpp"
#include "tests/support/MenusRig.hpp"

namespace aceptacion_rig {

class Partida {
 public:
  /// `analytics`: the analytics endpoint; none: a loopback port that refuses every connection.
  explicit Partida(std::optional<std::string> analytics = std::nullopt);

  platform::Engine& engine() { return juego.engine(); }
  void step(int frames = 1) { juego.step(frames); }
  /// Steps until `hecho` answers true, at most `limite` frames; whether it did.
  bool fHasta(const std::function<bool()>& hecho, int limite = 600);

  /// Start-up, as the program runs it, then the logo until the main menu takes presses.
  std::shared_ptr<menus::cMenu> fArrancar();

  /// The screen in `menu` once it is of type T and its entry fade is over (waits for it).
  template <class T>
  std::shared_ptr<T> fPantalla(int limite = 120) {
    std::shared_ptr<T> p;
    fHasta(
        [&] {
          p = juego.menu<T>();
          return p && !p->fFundidoActivo() && p->pulsar;
        },
        limite);
    return p;
  }

  // The main menu's buttons and every screen's back button, pressed as a player does; each waits
  // for the screen it leads to.
  std::shared_ptr<menus::cMenu_opciones> fAOpciones();
  std::shared_ptr<menus::cPuntuaciones> fARecords();
  std::shared_ptr<menus::cMenu_2> fATarjetas();
  std::shared_ptr<menus::cMenu> fVolver();
  /// A finger down and up on the middle of a card's panel.
  void fTocarTarjeta(const menus::cMenu_2& m, int posicion);

  /// The pictures the options screen shows, "facil musicaOn sonidoOn vibracionOff".
  static std::string fOpcionesVistas(const menus::cMenu_opciones& o);
  /// The eleven figures the records screen shows (cards 1 to 10, then the total).
  static std::vector<std::string> fRecordsVistos(const menus::cPuntuaciones& p);
  /// How many cards carry a padlock.
  static int fCandados(const menus::cMenu_2& m);

  /// The stored file; nothing when there is none.
  std::optional<std::string> fArchivo(const std::string& nombre);

  testing_rig::ScopedEnv analytics;
  menus_rig::Juego juego;
};

}  // namespace aceptacion_rig
