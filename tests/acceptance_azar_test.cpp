// A seeded random player plays the whole game from the logo, in the sanitizer build: every screen and
// minigame, touched at random (tests/support/JugadorAzar). Nothing may crash or trip the sanitizers,
// no screen may keep the player for good, and each time the game rests on the main menu with the
// music and sound options it had at an earlier rest, the platform holds exactly what it held then.
// After the run, a game of card 1 still plays to the finish.
//
// Each seed plays 100,000 frames, as four runs of 25,000: each run starts the game afresh from the
// logo, with a fresh documents folder and its own random numbers drawn from the seed (seed x 1000 +
// run), so a seed's 100,000 frames are four sessions, not one. The runs are ctest cases of their own
// and run side by side: one takes about 15 s under the sanitizers, where one session of 100,000 frames
// would take a minute. For a longer hunt, BRUVELO_AZAR_FRAMES sets the length of every run and
// BRUVELO_AZAR_SEMILLAS the number of seeds (from 1):
//   BRUVELO_AZAR_SEMILLAS=40 BRUVELO_AZAR_FRAMES=100000 build/asan/tests/bruvelo_tests
//   --gtest_filter='*Azar*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Globals.hpp"
#include "core/Inicio.hpp"
#include "platform/runtime/Engine.hpp"
#include "platform/runtime/LiveCounts.hpp"
#include "tests/support/JugadorAzar.hpp"
#include "tests/support/ServicesFixtures.hpp"

namespace {

constexpr std::uint64_t kFramesPorTramo = 25000;
constexpr std::uint64_t kSemillas = 4;  ///< the seeds the test command plays
constexpr int kTramos = 4;              ///< runs of a seed, each from the logo
/// The longest a player may stay in one scene: a whole runner's course with its pauses takes about
/// 2,700 frames.
constexpr std::uint64_t kEstanciaMaxima = 6000;

std::uint64_t fFrames() {
  const char* f = std::getenv("BRUVELO_AZAR_FRAMES");
  return f && *f ? std::stoull(f) : kFramesPorTramo;
}

struct Tramo {
  std::uint64_t semilla;
  int tramo;
};

void PrintTo(const Tramo& t, std::ostream* os) {
  *os << "seed " << t.semilla << ", run " << t.tramo;
}

std::vector<Tramo> fTramos() {
  const char* n = std::getenv("BRUVELO_AZAR_SEMILLAS");
  const std::uint64_t semillas = n && *n ? std::stoull(n) : kSemillas;
  std::vector<Tramo> v;
  for (std::uint64_t s = 1; s <= semillas; ++s)
    for (int t = 1; t <= kTramos; ++t) v.push_back({s, t});
  return v;
}

class AceptacionAzar : public ::testing::TestWithParam<Tramo> {};

TEST_P(AceptacionAzar, RandomTouchesOverEveryScreenLeaveTheMainMenuAsTheyFoundItAndTheGamePlayable) {
  const Tramo t = GetParam();
  const std::uint64_t semilla = t.semilla * 1000 + static_cast<std::uint64_t>(t.tramo);
  const std::uint64_t frames = fFrames();
  testing_rig::TempFolder carpeta;
  {
    jugador_corredor::JuegoEntero juego(carpeta.path() / "documentos", semilla);
    platform::Engine& engine = juego.engine();
    core::fInicio(engine);

    jugador_azar::JugadorAzar jugador(engine, semilla);
    // The counts at the first rest on the main menu with each pair of music and sound options.
    std::map<std::pair<bool, bool>, platform::LiveCounts> primeras;
    int reposos = 0, diferencias = 0;
    for (std::uint64_t f = 0; f < frames; ++f) {
      jugador.fAntesDelPaso();
      engine.step();
      jugador.fDespuesDelPaso();
      if (!jugador.reposo) continue;
      ++reposos;
      const auto clave = std::make_pair(core::G().musica, core::G().sonidos);
      const platform::LiveCounts ahora = platform::liveCounts(engine);
      const auto [primera, nueva] = primeras.emplace(clave, ahora);
      if (!nueva && !(ahora == primera->second) && ++diferencias <= 5)
        ADD_FAILURE() << "rest " << reposos << ", frame " << engine.frame() << ", music " << clave.first
                      << ", sounds " << clave.second << ": " << platform::describe(ahora)
                      << "\n  at the first such rest: " << platform::describe(primera->second)
                      << "\n  the scenes before: " << jugador.fRecientes();
    }
    std::string vistas;
    for (const auto& [escena, n] : jugador.visitas) vistas += escena + " " + std::to_string(n) + ", ";
    std::cout << "seed " << semilla << ": " << frames << " frames, " << jugador.toques << " touches, "
              << reposos << " rests on the main menu (" << jugador.visitasSinReposo
              << " visits left before one); longest stay " << jugador.estanciaMasLarga << " frames, in "
              << jugador.escenaMasLarga << "\n  " << vistas << "\n";
    EXPECT_EQ(diferencias, 0);
    EXPECT_LT(jugador.estanciaMasLarga, kEstanciaMaxima) << "stuck in " << jugador.escenaMasLarga;
    if (t.semilla <= kSemillas && frames >= kFramesPorTramo) {
      // Every minigame and the menus came up, play reached its ends, and the side screens and the
      // pause menu were seen. Which of them a run reaches is up to its seed: every run of the test
      // command's seeds reaches them all, a longer hunt's other seeds need not (their runs only say
      // what they saw).
      const std::vector<std::vector<const char*>> kGrupos = {
          {"menu"},
          {"tarjetas"},
          {"correr"},
          {"cohete"},
          {"vuelo"},
          {"correr:intro", "cohete:intro"},
          {"opciones", "records", "creditos"},
          {"correr:pausa", "cohete:pausa", "vuelo:pausa"},
          {"correr:resultados", "vuelo:resultados"},
          {"correr:gameover", "cohete:gameover", "vuelo:gameover"},
      };
      for (const auto& grupo : kGrupos) {
        int n = 0;
        for (const char* escena : grupo) n += jugador.visitas[escena];
        EXPECT_GT(n, 0) << "never reached " << grupo.front();
      }
      EXPECT_GT(reposos, 3);
    }

    ASSERT_TRUE(jugador_azar::fVolverAlMenu(engine)) << "from " << jugador_azar::fEscena();
    const auto carta1 = jugador_azar::fJugarCarta1(engine);
    EXPECT_TRUE(carta1.meta);
    EXPECT_TRUE(carta1.resultados);
    EXPECT_TRUE(carta1.tarjetas) << "the level cards come back on card 2";
    EXPECT_EQ(carta1.vidasPerdidas, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Semillas, AceptacionAzar, ::testing::ValuesIn(fTramos()), [](const auto& i) {
  return "Semilla" + std::to_string(i.param.semilla) + "Tramo" + std::to_string(i.param.tramo);
});

}  // namespace
