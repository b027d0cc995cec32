#pragma once
// A seeded random player of the whole game. From the logo it touches the screen at random, frame by
// frame, as an impatient player would: presses on whatever answers a touch (every button, the cards,
// the pause menu's continue and leave, the panels' buttons), taps anywhere, drags and flings, holds,
// presses whose began and ended come in one frame, the engine's own taps and a second finger. It leans
// towards playing: on the main menu towards the play button, on the level cards towards the three
// cards that play, on a panel towards its button; in every other runner's match it jumps as the
// runner's scripted player does, so that the finish and the results come too.
//
// It names the scene the game shows each frame ("menu", "tarjetas", "correr", "cohete:pausa", ...)
// and counts the scenes it reached.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Events.hpp"
#include "tests/support/JugadorCorredor.hpp"

namespace platform {
class Engine;
}

namespace jugador_azar {

/// The scene the game shows now, by the globals: "logo", "menu", "tarjetas", "opciones", "creditos",
/// "records", "cargando", "correr", "cohete", "vuelo", with ":intro", ":pausa", ":gameover" or
/// ":resultados" while that panel shows; "otra" for anything else.
std::string fEscena();

/// The main menu at rest: its entry fade over, no press pulse running, not leaving.
bool fMenuEnReposo();

class JugadorAzar {
 public:
  JugadorAzar(platform::Engine& engine, std::uint64_t semilla);

  /// Queues the touches of the frame about to be stepped.
  void fAntesDelPaso();
  /// Reads what the frame did (the runner's jump, the scene reached).
  void fDespuesDelPaso();

  /// True after the frame in which the game came to rest on the main menu: the menu at rest and no
  /// sound effect still playing. The player keeps still on each visit of the main menu until then
  /// (for at most ten seconds), so that every visit has its rest.
  bool reposo = false;
  int visitasSinReposo = 0;

  /// How many times each scene was entered.
  std::map<std::string, int> visitas;
  /// The longest run of frames spent in one scene, and that scene.
  std::uint64_t estanciaMasLarga = 0;
  std::string escenaMasLarga;
  std::uint64_t toques = 0;  ///< touch events queued
  /// The last scenes entered, "scene@frame", oldest first, for a test's message.
  std::string fRecientes() const;

 private:
  struct Evento {
    std::uint64_t frame;
    bool tap;
    platform::TouchPhase fase;
    double x, y;
    std::int64_t dedo;
  };
  void fPoner(std::uint64_t frame, platform::TouchPhase fase, double x, double y, std::int64_t dedo);
  void fPulsar(double x, double y, std::int64_t dedo);
  void fArrastrar(double x, double y, double dx, double dy, int pasos, std::int64_t dedo);
  void fSostener(double x, double y, int frames, std::int64_t dedo);
  /// A press on something that answers a touch, or nothing when nothing does.
  bool fPulsarAlgo();
  /// A burst of presses on whatever answers: several within one frame, then one a frame for a while.
  void fRafaga();
  /// A gesture of any kind, anywhere.
  void fGestoCualquiera();
  void fDecidir(const std::string& escena);
  bool fDedoLibre(std::int64_t dedo) const;

  double fAzar() { return std::uniform_real_distribution<double>(0, 1)(m_azar); }
  int fEntre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_azar); }

  platform::Engine& m_engine;
  std::mt19937_64 m_azar;
  std::vector<Evento> m_pendientes;               ///< in frame order
  std::map<std::int64_t, std::uint64_t> m_hasta;  ///< each finger's last scheduled frame
  std::string m_escena;
  std::vector<std::string> m_recientes;
  bool m_reposado = false;    ///< this visit of the main menu has had its rest
  std::uint64_t m_desde = 0;  ///< the frame the scene was entered
  /// The runner's scripted player, in the matches it plays well; its touch of this frame.
  std::optional<jugador_corredor::Jugador> m_corredor;
  bool m_salto = false;
  int m_carta = 0;            ///< the level card it wants, on this visit of the cards
  int m_jugadas = 0;          ///< playable cards it has wanted
  bool m_sabeLanzar = false;  ///< this launch waits for full power and a good angle
  bool m_sabeVolar = false;   ///< this flight follows the paper planes
  bool m_empujando = false;   ///< the pilot's finger is down
};

/// From wherever the game is, back to the main menu at rest as a player gets there: a panel's
/// button, the pause button and the pause menu's leave, the back buttons. Whether it got there
/// within `limite` frames.
bool fVolverAlMenu(platform::Engine& engine, int limite = 3000);

/// What a game of card 1 played from the main menu at rest by the runner's scripted player gave.
struct PartidaCarta1 {
  bool meta = false;        ///< the finish post came into view
  bool resultados = false;  ///< the results panel showed
  bool tarjetas = false;    ///< the level cards came back, on card 2
  int vidasPerdidas = 0;
};
PartidaCarta1 fJugarCarta1(platform::Engine& engine, int limite = 6000);

}  // namespace jugador_azar
