#pragma once
// A scripted player of the runner. It plays the whole game in-process, exactly as the headless runner
// would with a seed (the real start-up, the logo, the menus, the match, the results), and jumps from
// what it sees: each frame it reads the hitboxes of the hazards on the screen and its own height, and
// looks for a way of touching (now or not now, then any later touches) that keeps its hitbox clear of
// every hazard it can see, a few pixels to spare when it can. Every touch it makes, the menus' own
// included, is recorded as a line of a headless-runner input script.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Pantallas.hpp"
#include "platform/display/Events.hpp"
#include "platform/runtime/Engine.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace minigames {
class cCorrer;
}

namespace jugador_corredor {

/// The whole game in-process, as the headless runner runs it with a seed: the build tree's assets, the
/// documents folder given, the analytics endpoint on a loopback port that refuses, nothing drawn,
/// every screen in the table. Start-up (core::fInicio) is the caller's, once it has hooked what it
/// needs into the table; the globals and the table are put back when it goes.
class JuegoEntero {
 public:
  JuegoEntero(const std::filesystem::path& documentos, std::uint64_t semilla);
  ~JuegoEntero();
  JuegoEntero(const JuegoEntero&) = delete;
  JuegoEntero& operator=(const JuegoEntero&) = delete;

  platform::Engine& engine() { return m_engine; }

 private:
  testing_rig::ScopedEnv m_analytics;
  core::Pantallas m_tabla;
  platform::Engine m_engine;
};

/// One scripted touch, as a line of an input script: "FRAME began|moved|ended X Y".
struct Toque {
  std::uint64_t frame;
  platform::TouchPhase fase;
  double x, y;
};
std::string fLinea(const Toque& t);

/// The player's jump as it keeps it: on the ground, k frames into a first arc, or k frames into a
/// second arc pressed at the first arc's frame j. `k` counts the arc frames run before this frame's
/// collision test.
struct Salto {
  int tipo = 0;  ///< 0 on the ground, 1 a first arc, 2 a double jump
  int j = 0, k = 0;
};

/// The hero's height above the ground at a collision test in that state.
double fAltura(const Salto& s);

/// Decides, before a frame, whether the finger goes down in it.
class Jugador {
 public:
  /// True: touch in the next frame. Reads the runner after the frame just stepped.
  bool fDecidir(const minigames::cCorrer& r);
  /// After the frame: what the touch (if any) and the hero made of the jump.
  void fTrasPaso(const minigames::cCorrer& r, bool toco);

  Salto salto;
  int decisionesSinSalida = 0;  ///< frames in which no way the player could see was clear

  /// The search's marks of the states it has seen in a frame.
  struct Memoria {
    std::vector<int> visto;
    int ronda = 0;
    std::vector<Salto> estados, vivos;
  };

 private:
  Memoria m_memoria;
};

/// What a whole game gave.
struct Partida {
  bool meta = false;                   ///< the finish post came into view
  bool resultados = false;             ///< the results panel showed
  int cartaSiguiente = 0;              ///< the card the level cards came back on
  int vidasPerdidas = 0;               ///< lives lost on the way
  std::vector<std::string> percances;  ///< "frame: the hazard's kind" for each life lost
  std::vector<Toque> toques;           ///< every touch, menus included, in order
  std::vector<std::string> log;
  std::uint64_t frames = 0;
  int sinSalida = 0;  ///< frames in which the player saw no clear way
};

/// Plays card 1 ("carcel") or card 3 ("correr") from the logo at that difficulty ("facil", "medio",
/// "dificil", written to the options file before start) with the random seed; `jugar` false lets the
/// hero run without a touch until his lives are spent. The documents folder is a fresh one in `carpeta`.
Partida fJugar(int carta, const std::string& dificultad, std::uint64_t semilla,
               const std::filesystem::path& carpeta, bool jugar = true);

/// The touches of a game as an input script, with a header naming the card, difficulty and seed.
std::string fGuion(const Partida& p, int carta, const std::string& dificultad, std::uint64_t semilla);

}  // namespace jugador_corredor
